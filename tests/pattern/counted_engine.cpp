/*
 * Each engine raises made and alive when built and lowers alive when destroyed; the factory's
 * lambda holds counts by reference.
 */
#include "counted_engine.h"

namespace zorvik {

RegexEngineFactory CountedEngine::factory(Counts& counts) {
    return [&counts] { return std::make_unique<CountedEngine>(counts); };
}

CountedEngine::CountedEngine(Counts& counts) : m_counts(counts) {
    ++m_counts.made;
    ++m_counts.alive;
}

CountedEngine::~CountedEngine() {
    --m_counts.alive;
}

}  // namespace zorvik
