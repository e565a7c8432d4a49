/*
 * Hashes bytes with libsodium's SHA-256, in one call or through an object whose running state add
 * feeds and text reads without ending it.
 */
#include "engine/io/Digest.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

namespace jade {

struct Digest::State : crypto_hash_sha256_state {};

std::string Digest::of(std::string_view bytes) {
    Digest digest;
    digest.add(bytes);
    return digest.text();
}

bool Digest::isWellFormed(std::string_view text) {
    // Without branches: on random digits they would be mispredicted, and a manifest has thousands of digests.
    unsigned strays = 0;
    // Subtraction wraps below zero, so one comparison tests both ends of a range: '/' - '0' gives
    // 4294967295, which is above 9.
    for (const char c : text)
        strays += (static_cast<unsigned>(c - '0') > 9) & (static_cast<unsigned>(c - 'a') > 5);
    return text.size() == 2 * crypto_hash_sha256_BYTES && strays == 0;
}

Digest::Digest() : state_(std::make_unique<State>()) {
    crypto_hash_sha256_init(state_.get());
}

// Defaulted here because unique_ptr needs the complete State to delete it.
Digest::~Digest() = default;

void Digest::add(std::string_view bytes) {
    crypto_hash_sha256_update(state_.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size());
}

std::string Digest::text() const {
    // Finalising uses up a state, so it gets a copy and add can go on afterwards.
    State finished = *state_;
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256_final(&finished, digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace jade
