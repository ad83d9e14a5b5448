#pragma once
// The identification data that the new-return wizard takes from the
// accounting program Ledgora: one list of link lines for the whole run,
// "1_" lines for the taxpayer and "2_" lines for the spouse, and the two
// choices that made them, so that a choice made earlier in the run shows
// again in the next wizard.
#include <QString>
#include <QStringList>

#include "app/modules/imports/ledgora/ledgora_taxpayers.h"

namespace app {

// The run's link lines.
QStringList& LDQDataSelectLinks();
// The run's choice of the taxpayer (person 0) or the spouse (person 1).
TResultWyborPodatLubPrac& LDQDataSelectResult(int Person);
// Forgets the run's lines and choices (tests).
void ResetLDQDataSelect();

// The link prefix of a person: "1_" or "2_".
QString LDQDataSelectPrefix(int Person);

// Puts a choice's data into the link lines under the prefix: the lines of
// that prefix go, the data's "nip=" (or, without a NIP, its "pesel=")
// becomes "NIP_PESEL=", and every data line, prefixed, is added from the
// last to the first.
void LDQApplyDataSelect(QStringList& Links, const TResultWyborPodatLubPrac& Result,
                        const QString& Prefix);

}  // namespace app
