#pragma once

#include "module/guild/guildActivity/GuildBossPanel.h"
