#pragma once

#include "engine/core/Context.h"
#include "engine/nodes/ScriptBehaviour.h"
#include "engine/templates/Theme.h"

#include <functional>

namespace jade {

/// Builds trees of nodes from XML templates (docs/templates.md). Each file is read and expanded once.
class Templates : public Singleton<Templates> {
public:
    /// A new tree at the top of the stage, named after the file with "(Clone)" added. A broken template
    /// throws, naming file and line, and leaves nothing behind.
    Node& instantiate(std::string_view path);
    /// The resource paths of the pictures that a template shows of itself, each once.
    std::vector<std::string> picturesOf(std::string_view path);
    /// One of the theme's named colours. Throws for an unknown name.
    Color color(std::string_view name);

    /// Lets templates attach a T with <script class="..."/>.
    template <class T>
    void registerScript(std::string scriptPath) {
        scripts_[std::move(scriptPath)] = [](Node& node, StringMap<std::string> values) {
            auto script = std::make_unique<T>();
            script->values = std::move(values);
            node.addScript(std::move(script));
        };
    }
    /// Reads the theme and every template anew from here on, as after an update.
    void forget();

private:
    const Theme& theme();
    const Element& expanded(std::string_view path, int depth = 0);
    void resolveIncludes(Element& element, int depth);
    void build(Node& node, const Element& element);
    void buildComponent(Node& node, const Element& element);

    std::optional<Theme> theme_;
    StringMap<Element> templates_;
    StringMap<std::function<void(Node&, StringMap<std::string>)>> scripts_;
};

} // namespace jade
