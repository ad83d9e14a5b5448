#pragma once
// The parts of the held return that the assistant reads beside its forms:
// the form set behind the data-transfer set and its taxpayer list.
#include <functional>
#include <string_view>

#include "calc/assistant/holders/holder.h"

namespace calc {
class TCalcPodatnik;
class TFormNode;
class TZestawFormularzy;
}  // namespace calc

namespace calc::assistant {

// The form set of the held return; nullptr without one.
TZestawFormularzy* ZestawOf(const THZestaw* holder);
// The person's entry in the taxpayer list; nullptr without a return.
TCalcPodatnik* PodatnikOf(const THZestaw* holder, TKogoDane kogo);
// The first node below root (root included) of the class of that name;
// nullptr when there is none.
TFormNode* FormNodeOfClass(TFormNode* root, std::string_view class_name);
// Every holder below holder, depth first in order, until visit answers
// true; true when it did.
bool AnyHolderBelow(const THolder* holder, const std::function<bool(THolder*)>& visit);

}  // namespace calc::assistant
