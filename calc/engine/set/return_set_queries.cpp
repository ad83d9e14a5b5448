/*
 * Finds the enclosing set of forms by node kind and yields its query interface, through which a
 * person is then reached.
 */
#include "calc/engine/set/return_set_queries.h"

#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {

TZapytaniaZestawu* ZapytaniaZestawu(const TFormNode* pNode) {
  if (pNode == nullptr) return nullptr;
  TFormNode* zestaw = pNode->NodeKind() == TNodeKind::nkZestawFormularzy
                          ? const_cast<TFormNode*>(pNode)
                          : pNode->GetContextKind(TNodeKind::nkZestawFormularzy);
  if (zestaw == nullptr) return nullptr;
  const TGlobalSettings& settings = zestaw->GlobalSettings();
  // The registered pointer spares the cast, but counts only when registered for this very node;
  // otherwise a set without the interface gives nullptr.
  if (settings.ZapytaniaZestawuNode() == zestaw) return settings.ZapytaniaZestawu();
  return dynamic_cast<TZapytaniaZestawu*>(zestaw);
}

TZapytaniaOsoby* OsobaZestawu(const TFormNode* pNode, TKogoDane pKogoDane) {
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(pNode);
  return zestaw != nullptr ? zestaw->Osoba(pKogoDane) : nullptr;
}

}  // namespace calc
