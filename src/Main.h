#pragma once

/// The client's entry. Whoever runs it (the program, `drive`, a test) makes a Context, hands in a clock, a
/// transport and a data folder, gives the settings, calls `main` once and then `frame` for each frame.
namespace jade::Main {

/// Enters the game at once on the desktop; a phone updates first.
void main();
/// Enters the game, once the client is up to date.
void enter();
void frame();

} // namespace jade::Main
