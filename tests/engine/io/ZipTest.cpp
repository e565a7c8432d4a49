/*
 * Packs entries and unpacks them again, then cuts and corrupts the archive at every byte. A cut
 * has to be refused, while a flipped bit may lose entries but not change content under a known
 * name.
 */
#include "engine/io/Zip.h"

namespace jade {
namespace {

// The explicit length of 9 keeps the null byte and what follows it, where a plain literal would
// end.
const Zip::Entries entries{
    {"UI/门.png", std::string("\x89PNG\0data", 9)}, {"a.xml", std::string(5000, 'x')}, {"empty", ""}};

TEST(Zip, UnpacksWhatWasPacked) {
    EXPECT_EQ(Zip::unpack(Zip::pack(entries)), entries);
}

TEST(Zip, DamageNeverYieldsWrongContent) {
    const std::string archive = Zip::pack(entries);
    for (std::size_t at = 0; at < archive.size(); ++at) {
        EXPECT_FALSE(Zip::unpack(archive.substr(0, at))) << "cut at " << at;
        std::string damaged = archive;
        damaged[at] ^= 0x40;
        // Names carry no checksum, so a damaged one may come through.
        for (const auto& [name, content] : Zip::unpack(damaged).value_or(Zip::Entries()))
            if (entries.contains(name)) EXPECT_EQ(content, entries.at(name)) << "damaged at " << at;
    }
}

} // namespace
} // namespace jade
