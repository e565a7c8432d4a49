#pragma once

#include <vector>

namespace jade {
struct SoulStoneTab;
}

/// The soul stones' traffic with the server: the two requests, and the replies turned into the model's
/// levels and the window's redraws. It listens from start-up; a reply that comes while the window is closed
/// changes only the model.
namespace jade::SoulStoneMsg {

/// Subscribes the receivers. Once, at start-up.
void load();

void C_SoulStoneQuery();
/// Activating a stone and raising it are the same request.
void C_SoulStoneUp(int part, int type);
void S_SoulStoneQuery(const std::vector<SoulStoneTab>& list);
void S_SoulStoneUp(const SoulStoneTab& record);

} // namespace jade::SoulStoneMsg
