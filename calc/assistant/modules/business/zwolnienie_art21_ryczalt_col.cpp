// The module of the art. 21 exemption of a lump-sum taxpayer.
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TOsobaKorzystaZeZwolnieniaArt21RyczaltCol* NewOsobaKorzystaZeZwolnieniaArt21RyczaltCol(
    TSysNode* parent) {
  return NewNode<
      TNodeObject<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol,
                  TAsyCollectionFacade<vaxo::IOsobaKorzystaZeZwolnieniaArt21RyczaltCol>>>(parent);
}

TSubNode* TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::Add(TKogoDane kogo) {
  return GetItemByKogo(kogo);
}

bool TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::CzescLubNieKorzysta(TKogoDane) { return false; }

}  // namespace calc::assistant
