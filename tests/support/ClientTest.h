#pragma once

#include "engine/nodes/Component.h"
#include "harness/HeadlessClient.h"
#include "peer/Codec.h"
#include "peer/Requests.h"
#include "wire/ServerMessages.h"

#include <gmock/gmock.h>

namespace jade {

class UISprite;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A client that has not started yet. An error line that the test does not take with `errors()` fails it.
/// With JADEGATE_LOG set in the environment, the client's whole log is printed.
class ClientTest : public testing::Test, public HeadlessClient {
protected:
    ClientTest();
    void TearDown() override;

    /// Builds a template that exists only in this test, on the window layer.
    Node& build(const std::string& xml, const std::string& name = "Test");
    /// Switches gating off for the account that is logged in, so that no button is hidden or locked.
    void openAllFeatures();
};

/// On the screen, in pixels from its top left: a node's box, and what its figure draws there, found as what
/// changes when the figure stops.
Rect pixelBox(const Node& node);
Rect drawnBy(HeadlessClient& client, UISprite& figure);

/// A client at the end of start-up, with the login window out of the way.
class Started : public ClientTest {
protected:
    void SetUp() override;
};

} // namespace jade
