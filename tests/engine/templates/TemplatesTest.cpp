/*
 * Builds templates from XML and checks the node trees or the errors that come out. The shipped
 * files under UI/Prefab must build without errors, broken XML must fail with its file and line,
 * and pieces, repeats, includes and scripts must work together in one tree. Most tests hand XML
 * text and a template name to the build helper, then read nodes back by path.
 */
#include "engine/templates/Templates.h"
#include "engine/io/Resources.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/Text.h"
#include "support/ClientTest.h"

namespace jade {
namespace {

using UiTemplates = Started;

TEST_F(UiTemplates, EveryShippedOneBuildsWithAllItsPictures) {
    // With an empty list the loop would pass without building anything, so that stops the test
    // first.
    const std::vector<std::string> paths = Resources::instance().list("UI/Prefab", ".xml");
    ASSERT_THAT(paths, Not(IsEmpty()));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(Templates::instance().instantiate(path).destroy());
        EXPECT_THAT(errors(), IsEmpty());
    }
}

TEST_F(UiTemplates, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Node>\n<Text>\n</Node>", "3: "},
        {"<Node>\n<Button colour='red'/></Node>", "2: unknown attribute colour"},
        {"<Node>\n\n<Buton/></Node>", "3: unknown element <Buton>"},
        {"<Node>\n<Row gap='wide'/></Node>", "2: gap=\"wide\" should be numbers"},
        {"<Node anchor='middle'/>", "1: anchor=\"middle\" should be one of"},
        {"<Node>\n<Text style='loud'/></Node>", "2: unknown style loud"},
        {"<Node><Piece name='Loop'><Loop/></Piece><Loop/></Node>", "1: <Loop> contains itself"},
        {"<Node>\n<script class='nobody'/></Node>", "2: class=\"nobody\" should be a registered script"},
    };
    // Counted before the first failure and again after a frame, so half-built trees from all eight
    // cases must be gone by then.
    const int nodes = Stage::instance().nodeCount();
    for (int number = 0; const auto& [xml, message] : cases) {
        const std::string name = fmt::format("Broken{}", ++number);
        // The lambda captures this plain reference, since not every compiler lets it capture a
        // structured binding.
        const std::string& text = xml;
        EXPECT_THAT([&] { build(text, name); },
                    testing::ThrowsMessage<Failure>(HasSubstr(name + ".xml:" + message)));
    }
    frame();
    EXPECT_EQ(Stage::instance().nodeCount(), nodes);
}

struct Labelled : ScriptBehaviour {
    void Awake() override { find<Text>("1/label").setText(values["word"]); }
};

TEST_F(UiTemplates, PiecesRepeatsIncludesAndScriptsCombine) {
    Templates::instance().registerScript<Labelled>("Labelled");
    build(R"(<Node>
               <Piece name="Line" text="none" starred="false">
                 <Node>
                   <Text name="label" text="$text"/><Node name="star" if="$starred"><Children/></Node><Children/>
                 </Node>
               </Piece>
               <Line name="$i" text="line $i" repeat="2"><Node name="extra"/></Line>
               <Line name="last" starred="true"><Node name="extra"/></Line>
               <script class="Labelled" word="first"/>
             </Node>)",
          "Inner");
    // The name given to the build above is what the include refers to.
    build(R"(<Node><Include name="lines" template="Inner"/></Node>)");

    EXPECT_THAT(texts("**/lines"), ElementsAre("first", "line 2", "none"));
    EXPECT_FALSE(find("**/lines/2/star"));
    // The children go to the first place for them that the piece keeps.
    EXPECT_TRUE(find("**/lines/2/extra"));
    EXPECT_TRUE(find("**/lines/last/star/extra"));
}

} // namespace
} // namespace jade
