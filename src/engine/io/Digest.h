#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace jade {

/// A SHA-256 digest, written as 64 lower-case hexadecimal digits.
class Digest {
public:
    static std::string of(std::string_view bytes);
    static bool isWellFormed(std::string_view text);

    /// For content that arrives piece by piece.
    Digest();
    ~Digest();
    void add(std::string_view bytes);
    /// The digest of everything added so far.
    std::string text() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace jade
