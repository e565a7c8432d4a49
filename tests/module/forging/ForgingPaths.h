/*
 * Builds the scene paths of the forging window, its picker and its tabs, each on top of the
 * window's own path, so that tests can find and click nodes.
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace jade {

namespace paths {
inline const std::string forging = "uiLayer/Forging(Clone)";
// The strings are initialised in the order of their definitions, so a path must stand below the
// one it is built from.
inline const std::string picker = forging + "/equipSelect(Clone)";
inline const std::string pickerCells = picker + "/scrollView/Viewport";
inline const std::string intensify = forging + "/intensify(Clone)";
inline const std::string transfer = forging + "/transfer(Clone)";
inline const std::string injection = forging + "/injectSpirit(Clone)";
inline const std::string backSpirit = forging + "/backSpirit(Clone)";

/// The nth cell that the picker shows, from 1.
inline std::string pickerCell(int n) {
    return fmt::format("{}/#{}", pickerCells, n);
}
} // namespace paths

} // namespace jade
