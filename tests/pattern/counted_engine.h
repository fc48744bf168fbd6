#pragma once

#include <memory>

#include "platform/regex/regex_engine.h"

namespace zorvik {

// A real engine that keeps count of the engines alive, so that tests see
// when an engine is made, shared and released.
class CountedEngine final : public RegexEngine {
public:
    struct Counts {
        int made = 0;
        int alive = 0;
    };

    // A factory of counted engines that reports to `counts`.
    static RegexEngineFactory factory(Counts& counts);

    explicit CountedEngine(Counts& counts);
    ~CountedEngine() override;
    CountedEngine(const CountedEngine&) = delete;
    CountedEngine& operator=(const CountedEngine&) = delete;

    void setIgnoreCase(bool on) override { m_engine->setIgnoreCase(on); }
    bool ignoreCase() const override { return m_engine->ignoreCase(); }
    void setMultiline(bool on) override { m_engine->setMultiline(on); }
    bool multiline() const override { return m_engine->multiline(); }
    void setGlobal(bool on) override { m_engine->setGlobal(on); }
    bool global() const override { return m_engine->global(); }
    void setPattern(const Text& pattern) override { m_engine->setPattern(pattern); }
    Text pattern() const override { return m_engine->pattern(); }
    std::shared_ptr<const RegexMatchCollection> execute(const Text& text) override {
        return m_engine->execute(text);
    }
    std::optional<Text> replace(const Text& text, const Text& replacement) override {
        return m_engine->replace(text, replacement);
    }

private:
    Counts& m_counts;
    std::unique_ptr<RegexEngine> m_engine = CreateRegexEngine();
};

}  // namespace zorvik
