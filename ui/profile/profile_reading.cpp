#include "profile/profile_reading.h"

#include "orvane/compatibility.h"
#include "shared/engine_text.h"

namespace orvane::ui {

void MakeReading(const ReadingRequest& request, Reading& reading) {
    const ForEngine name(request.name);
    const ForEngine bornError(request.bornError);
    orvane::ReadingRequest engineRequest{name, name, request.born, request.rules, bornError};
    engineRequest.nameLimit = NameShownLimit;
    engineRequest.wordLimit = WorkingWordLimit;
    engineRequest.workingLimit = WorkingShownLimit;
    engineRequest.on = request.on;
    orvane::MakeReading(engineRequest, reading);
}

QString WidestRootsText() {
    NumberPair widest;
    widest.paired = true;
    widest.values = {88, 88};
    widest.roots = {8, 8};
    return FromEngine(RootsText(widest));
}

Reading MakeReading(const ReadingRequest& request) {
    Reading reading;
    MakeReading(request, reading);
    return reading;
}

}  // namespace orvane::ui
