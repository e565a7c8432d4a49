#pragma once

#include "engine/core/Context.h"
#include "engine/nodes/ScriptBehaviour.h"
#include "engine/nodes/Task.h"

namespace jade {

/// Holds the tree of nodes, and runs its scripts and tasks.
class Stage : public Singleton<Stage> {
public:
    static constexpr double fixedDeltaTime = 0.02;
    /// Everything is laid out for this size. A screen of another shape shows more, never less.
    static constexpr Vec2 designSize{1280, 720};

    Stage();
    ~Stage() override;

    /// The nameless node above the top-level ones. Its rectangle is the screen, in canvas units.
    Node& root() const { return *root_; }

    void setScreenPixels(int width, int height);
    Vec2 screenPixels() const { return screenPixels_; }
    Vec2 screenSize() const { return screenPixels_ / pixelsPerUnit(); }
    float pixelsPerUnit() const;
    /// From pixels, counted from the screen's top left, to the canvas.
    Vec2 toCanvas(Vec2 pixel) const;
    Vec2 toPixels(Vec2 point) const;

    /// One frame's calls, in this order: `Start`, the fixed steps that are due, `Update`, tasks,
    /// `LateUpdate`.
    void update();
    /// Frees what was destroyed.
    void endFrame();

    /// Seconds between the last two frames; a long stall counts as a third of a second.
    double deltaTime() const { return deltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    int nodeCount() const { return nodeCount_; }

private:
    friend class Component;
    friend class Node;
    friend class ScriptBehaviour;
    friend class Task;

    void freeAtEndOfFrame(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
    void startScripts();
    void callScripts(std::string_view name, ScriptBehaviour::Call function);
    void resumeTasks();

    int nodeCount_ = 0; // Before the nodes, which count themselves out as they go.
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    std::vector<Component*> activityQueue_;
    std::vector<Ref<ScriptBehaviour>> scripts_;
    std::size_t scriptsThisFrame_ = 0;
    std::vector<Task> tasks_;
    std::vector<Task> newTasks_;

    Vec2 screenPixels_ = designSize;
    double lastFrameAt_ = 0;
    double deltaTime_ = 0;
    double fixedBacklog_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace jade
