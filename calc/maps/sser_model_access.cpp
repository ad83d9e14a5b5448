// What the SSE-R wrapper reaches of its model beyond the fields: its lists
// of SSE/A and SSE-R/A annexes, so that the program adds them through the
// information's own adders (which refuse the hundredth) and drops them.
#include "calc/forms/sse/sser.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

const TListaZalacznikowModelu kListyInformacjiSSER[] = {
    TListaWlasnaFormularza<TSSER, &TSSER::SSEAy, &TSSEAy::AddSSEA>::Wiersz("TSSER", "TSSEA"),
    TListaWlasnaFormularza<TSSER, &TSSER::SSERAy, &TSSERAy::AddSSERA>::Wiersz("TSSER", "TSSERA"),
};
const TRejestracjaListModelu kRejestracjaListInformacjiSSER(kListyInformacjiSSER);

}  // namespace

}  // namespace calc
