#pragma once

#include <QString>

// The per-user entry that starts the program at logon. On Linux it is an
// XDG autostart desktop entry, "clockmark.desktop" in the user's autostart
// folder; on Windows the value "Clockmark" of the user's "Run" key.
//
// Written or removed on every settings apply, so it follows the program when
// it moves. Returns false when the user's entry could not be written or
// removed (removing one that is not there counts as a failure, so nothing
// else is touched then). After a success an entry of ours in the machine-wide
// autostart folder is removed too, where we have the right: the user's own
// choice is the one that counts.
bool SetAutostart(bool enabled);

// The executable the entry names: "clockmark" in the folder of the running
// program, whatever the running file is called. Tests replace the folder.
QString AutostartExecutable();
void SetAutostartProgramFolder(const QString& folder);

// Where the user's entry lives.
QString UserAutostartEntry();
// Where a machine-wide entry of ours would live.
QString MachineAutostartEntry();
