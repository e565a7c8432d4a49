#pragma once

#include <string>
#include <string_view>

/// Detached Ed25519 signatures. Keys and signatures are hexadecimal text; a line break may follow them.
namespace jade::Signature {

/// A file's signature lies beside it, under its name followed by this.
inline constexpr std::string_view extension = ".sig";

struct KeyPair {
    std::string publicKey;
    std::string privateKey;
};

KeyPair makeKeyPair();

/// Throws when the key is malformed.
std::string sign(std::string_view content, std::string_view privateKey);

/// False too when the signature or the key is empty or malformed.
bool verify(std::string_view content, std::string_view signature, std::string_view publicKey);

} // namespace jade::Signature
