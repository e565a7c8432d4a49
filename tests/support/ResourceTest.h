#pragma once

#include "engine/core/Clock.h"
#include "engine/io/FileSource.h"
#include "engine/render/Bitmap.h"

#include <gmock/gmock.h>

namespace jade {

/// The loaders without the game around them, over a few resources that the test makes up.
class ResourceTest : public testing::Test, public Object {
protected:
    ResourceTest();
    ~ResourceTest() override;

    /// A picture that is told from others by its width.
    void addPicture(const std::string& path, int width = 8);
    /// A page of a sheet, with sprites of these names.
    void addPage(const std::string& path, const std::vector<std::string>& names);
    /// One page of an atlas. `frames` are names without ".png"; `stamp` ends in the page count, as in
    /// "$x/3$".
    void addAtlas(const std::string& path, const std::vector<std::string>& frames, std::string stamp = "$x$");

    void startDesktop();
    /// Packs what was added into bundles and installs them, as an update would have.
    void startPhone();

    void frame(double seconds = 1.0 / 60);
    /// Runs frames that take next to no time until `done` holds: bundles are opened on another thread.
    [[nodiscard]] bool framesUntil(const std::function<bool()>& done);
    /// Runs frames until the picture is in memory.
    void await(const std::string& path);
    /// The error lines since the last call. Any that are left at the end fail the test.
    std::vector<std::string> errors() { return std::exchange(errors_, {}); }

    Context context;
    SteppedClock& clock = context.emplace<Clock, SteppedClock>();
    /// Laid over the real package.
    std::shared_ptr<MemorySource> package = std::make_shared<MemorySource>(FileSource::package());

private:
    std::vector<std::string> errors_;
};

} // namespace jade
