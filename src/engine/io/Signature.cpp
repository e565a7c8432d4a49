/*
 * Makes keys, signs content and checks signatures through libsodium. Each public function starts
 * the library, then converts between hexadecimal text and the fixed-size byte arrays that the
 * library works on.
 */
#include "engine/io/Signature.h"

#include "engine/core/Failure.h"

#include <sodium.h>

#include <array>
#include <optional>

namespace jade::Signature {

namespace {

template <std::size_t Size>
using Bytes = std::array<unsigned char, Size>;

// Repeated calls are fine: sodium_init returns 1 when the library already runs, and only a
// negative result is a failure.
void startLibrary() {
    ensure(sodium_init() >= 0, "the cryptography library did not start");
}

template <std::size_t Size>
std::optional<Bytes<Size>> fromHex(std::string_view text) {
    if (text.size() < 2 * Size) return {};
    Bytes<Size> bytes;
    std::size_t length = 0;
    // Line breaks are skipped. With a null end pointer, any other leftover character is an error,
    // as are more digits than the array holds; the length check below catches too few.
    const int error = sodium_hex2bin(bytes.data(), Size, text.data(), text.size(), "\r\n", &length, nullptr);
    if (error != 0 || length != Size) return {};
    return bytes;
}

template <std::size_t Size>
std::string toHex(const Bytes<Size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

KeyPair makeKeyPair() {
    startLibrary();
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey;
    Bytes<crypto_sign_SECRETKEYBYTES> privateKey;
    crypto_sign_keypair(publicKey.data(), privateKey.data());
    return {toHex(publicKey), toHex(privateKey)};
}

std::string sign(std::string_view content, std::string_view privateKey) {
    startLibrary();
    const auto key = fromHex<crypto_sign_SECRETKEYBYTES>(privateKey);
    ensure(key, "a private key is {} hexadecimal digits", 2 * crypto_sign_SECRETKEYBYTES);
    Bytes<crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr, bytesOf(content), content.size(), key->data());
    return toHex(signature);
}

bool verify(std::string_view content, std::string_view signature, std::string_view publicKey) {
    startLibrary();
    const auto proof = fromHex<crypto_sign_BYTES>(signature);
    const auto key = fromHex<crypto_sign_PUBLICKEYBYTES>(publicKey);
    // The order matters: the arrays are read only once both are known to have decoded. The library
    // answers 0 for a valid signature.
    return proof && key &&
           crypto_sign_verify_detached(proof->data(), bytesOf(content), content.size(), key->data()) == 0;
}

} // namespace jade::Signature
