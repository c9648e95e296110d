#pragma once

#include "PunchSounds.h"

#include <string>

// A sound starter that loads the sound module libclockmark-sound.so from the
// given folder when the first sound is played. Audio output pulls in a good
// twenty libraries; a run that plays nothing never loads them. When the
// module cannot be loaded, nothing is played.
CPunchSounds::Starter LoadableSoundStarter(const std::string& folder);

// The folder of the file holding this code: the desktop module's folder.
std::string ThisModuleFolder();

inline constexpr const char* kSoundModuleName = "libclockmark-sound.so";
