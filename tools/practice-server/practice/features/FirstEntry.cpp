#include "practice/Feature.h"

namespace jade::practice {

/// Empty answers to the queries that a client sends as it enters the game. A feature that takes one over
/// removes its line.
class FirstEntry : public Feature<FirstEntry> {
public:
    FirstEntry() {
        answerByDefault<request::fubenTaskFunBenNum>(server::fubenTaskFunBenNum{});
        answerByDefault<request::fubenSwlcNum>(server::fubenSwlcNum{});
    }
};

PRACTICE_FEATURE(FirstEntry)

} // namespace jade::practice
