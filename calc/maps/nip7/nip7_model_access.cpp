// What the NIP-7 wrapper reaches of its model beyond the fields: its three
// lists of attachments, so that the program adds each attachment through the
// list's own adder.
#include "calc/forms/nip7/nip7.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

using nip7::TNIP7;

const TListaZalacznikowModelu kListyZgloszeniaNIP7[] = {
    TListaWlasnaFormularza<TNIP7, &TNIP7::FNIP7IdZagrList,
                           &nip7::TNIP7IdZagrList::AddNIP7IdZagr>::Wiersz("TNIP7", "TNIP7IdZagr"),
    TListaWlasnaFormularza<TNIP7, &TNIP7::FNIP7AdrDzialList,
                           &nip7::TNIP7AdrDzialList::AddNIP7AdrDzial>::Wiersz("TNIP7",
                                                                              "TNIP7AdrDzial"),
    TListaWlasnaFormularza<TNIP7, &TNIP7::FNIP7RachDzialList,
                           &nip7::TNIP7RachDzialList::AddNIP7RachDzial>::Wiersz("TNIP7",
                                                                                "TNIP7RachDzial"),
};
const TRejestracjaListModelu kRejestracjaListZgloszeniaNIP7(kListyZgloszeniaNIP7);

}  // namespace

}  // namespace calc
