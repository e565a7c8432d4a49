/*
 * Compares a digest with the published SHA-256 value for "abc", then signs a text with a fresh key
 * pair and varies content, key and proof one at a time, each of which has to break verification.
 */
#include "engine/io/Signature.h"

#include "engine/io/Digest.h"

namespace jade {
namespace {

TEST(Digest, IsSha256) {
    EXPECT_EQ(Digest::of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Signature, HoldsOnlyForItsContentAndItsKey) {
    const auto keys = Signature::makeKeyPair();
    // Line ends after the key or the proof are tolerated, but a space added to the content is not.
    const std::string proof = Signature::sign("text", keys.privateKey + "\n");
    EXPECT_TRUE(Signature::verify("text", proof + "\r\n", keys.publicKey));
    EXPECT_FALSE(Signature::verify("text ", proof, keys.publicKey));
    for (const std::string& key : {Signature::makeKeyPair().publicKey, std::string(), std::string(64, '0')})
        EXPECT_FALSE(Signature::verify("text", proof, key)) << key;
    for (const std::string& bad : {std::string(), proof.substr(2), proof + "00", "x" + proof.substr(1)})
        EXPECT_FALSE(Signature::verify("text", bad, keys.publicKey)) << bad;
}

} // namespace
} // namespace jade
