#pragma once

#include "engine/core/Context.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace jade {

class Node;

/// The soak test: clicks every button and toggle in turn, hidden ones too, until the client quits.
class RecordStep : public Singleton<RecordStep> {
public:
    /// Keeps a record of all the controls on the canvas.
    void startRecord();
    /// Prepares the account, and clicks what is recorded.
    void startRandomClick();
    /// The same for the controls of one window while it is shown, its close button left out. Both paths start
    /// at the canvas.
    void startRandomClickByModule(std::string windowPath, std::string closeButtonPath);

    std::int64_t clickCount() const { return clickCount_; }

private:
    /// Controls in the order in which they were found, and whose turn is next.
    class Monitors {
    public:
        /// Forgets those that are destroyed, and adds the new ones below `top` whose paths are not ignored.
        void record(const Node& top, const std::function<bool(std::string_view)>& ignores);
        void clear();
        /// False when the turn fell on nothing.
        bool clickNext();

    private:
        struct Control {
            Ref<Node> node;
            std::string path;
        };

        std::vector<Control> controls_;
        std::unordered_set<const void*> known_;
        std::size_t clickIndex_ = 0;
    };

    static void setEnvironment();
    void checkButton();
    void findModuleButton();
    void randomClick() { clickCount_ += monitors_.clickNext(); }
    void randomClickByModule() { clickCount_ += moduleMonitors_.clickNext(); }

    Monitors monitors_;
    Monitors moduleMonitors_;
    std::string findModulePath_;
    std::string findCloseButtonPath_;
    std::int64_t clickCount_ = 0;
};

} // namespace jade
