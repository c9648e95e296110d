#pragma once

#include "ChangeJournal.h"
#include "StoreResult.h"

#include <vector>

class CXmlDataHandler;

// Takes a journalled change back: the day is given what `record` found
// there, and the change is journalled as `action` ("undo", or "redo" when
// `record` is an undo being taken back) on the current path. Refused, with
// a message naming what differs and nothing changed, when the day no longer
// holds what `record` left there: another machine or program changed it
// since. A change of the entries goes through `store`, a day-off mark
// through the days-off file of the store's folder. `journalled` takes the
// records written.
StoreResult ReverseChange(CXmlDataHandler& store, const ChangeJournal::Record& record,
                          const QString& action, std::vector<ChangeJournal::Record>& journalled);
