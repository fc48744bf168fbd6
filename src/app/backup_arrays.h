#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "app/packed_text_array.h"
#include "app/pair_index.h"
#include "core/text.h"

namespace zorvik {

// `BackupTitles` and `BackupLinks`: the backup of the title and link lists,
// parallel and 1-based, shared by workers that may overlap. They hold every
// pair (a title with its link) that was ever added, each once, in the order
// of its first addition. A pair is added in one step, so no reader ever sees
// a title without its link.
class BackupArrays final {
public:
    BackupArrays();
    BackupArrays(const BackupArrays&) = delete;
    BackupArrays& operator=(const BackupArrays&) = delete;

    // What a reader works on: the pairs the arrays held when the reading
    // began, read one at a time. Pairs added later, and emptying the arrays,
    // do not change what it reads.
    class Reading final {
    public:
        int count() const { return m_count; }
        // Pair `index` as {title, link}; empty texts outside 1 to count().
        std::pair<Text, Text> pairAt(int index) const;

    private:
        friend class BackupArrays;
        struct Arrays;
        Reading(std::shared_ptr<const Arrays> arrays, int count)
            : m_arrays(std::move(arrays)), m_count(count) {}

        std::shared_ptr<const Arrays> m_arrays;
        int m_count;
    };

    // Adds the pair at the end, the link before the title, unless the arrays
    // hold it already (the same title with the same link). True when added.
    bool addPair(const Text& link, const Text& title);
    // Empties both arrays (the program's start and end).
    void clear();
    Reading read() const;
    int count() const;

private:
    using Arrays = Reading::Arrays;

    // Guards which arrays are the current ones. They are replaced, not
    // emptied, by clear(): readings of the old pairs keep them.
    mutable std::mutex m_mutex;
    std::shared_ptr<Arrays> m_arrays;
};

struct BackupArrays::Reading::Arrays {
    mutable std::mutex mutex;  // guards both arrays and the index
    PackedTextArray BackupTitles;
    PackedTextArray BackupLinks;
    PairIndex pairs;  // every pair of the two arrays
};

}  // namespace zorvik
