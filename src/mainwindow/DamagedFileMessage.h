#pragma once

class AppCore;
class QWidget;

// When the data file the core opened cannot be read: tells why, what can be
// recovered from it and what this computer's latest good daily backup holds,
// and lets the user choose, in numbers, what to go on with: the backup and
// the recovered days together, the recovered days, the backup, or nothing
// for now. Waits for the answer; nothing is written before it. Does nothing
// when the data file reads.
void OfferSalvage(AppCore& core, QWidget* owner);
