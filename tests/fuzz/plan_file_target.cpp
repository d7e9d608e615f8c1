#include "plan_file_target.h"

#include "app/dokument.h"
#include "model/plan_kind.h"

#include <vector>

namespace {

// Built once: reading the real environment for every input would slow the fuzzer.
const TDokument& FreshDocument()
{
    static const TDokument doc(TOgolne(TParametryUruchomieniowe({}, RunEnvironment{})));
    return doc;
}

} // namespace

void LoadAsEveryKind(const std::uint8_t* data, std::size_t size)
{
    for (int kind : {TimetableFile, DutyPlanFile}) {
        TDokument doc = FreshDocument();
        if (doc.LoadBytes(std::vector<std::uint8_t>(data, data + size), kind, TRect{0, 0, 1920, 1080}))
            doc.SaveBytes(); // whatever loads must also save
    }
}
