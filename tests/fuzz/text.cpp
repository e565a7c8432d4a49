/*
 * Lays out arbitrary text under a style and box drawn from the input, then checks that text passed
 * through literal() comes back from plainText() as it was typed, even inside a colour tag.
 */
#include "engine/core/Failure.h"
#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextBlock.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace jade;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Context context;
    FuzzedDataProvider input(data, size);
    TextBlock block;
    // Braced initialisers are evaluated from left to right, so the same input always gives the
    // same style.
    block.setStyle({.minSize = input.ConsumeBool() ? 16.f : 0.f,
                    .wrap = input.ConsumeBool(),
                    .ellipsis = input.ConsumeBool(),
                    .markup = input.ConsumeBool()});
    block.setBox({input.ConsumeIntegral<std::int8_t>(), input.ConsumeIntegral<std::int8_t>()});
    const std::string text = input.ConsumeRemainingBytesAsString();
    block.setText(text);
    block.quads(1);
    block.letterAt(block.caretAt(size / 2).center());

    std::u32string typed = unicode::decode(text);
    // Word joiners are not expected back from plainText(), so typed ones leave the expected text
    // too.
    std::erase(typed, U'\u2060');
    ensure(plainText("<color=red><" + literal(text) + "></color>") == '<' + unicode::encode(typed) + '>',
           "typed text was read as markup");
    return 0;
}
