#include "profile/profile_reading.h"

#include "shared/engine_text.h"

namespace orvane::ui {

Reading MakeReading(const ReadingRequest& request) {
    const ForEngine name(request.name);
    const ForEngine bornError(request.bornError);
    orvane::ReadingRequest engineRequest{name, name, request.born, request.rules, bornError};
    engineRequest.nameLimit = NameShownLimit;
    engineRequest.wordLimit = WorkingWordLimit;
    engineRequest.workingLimit = WorkingShownLimit;
    Reading reading;
    orvane::MakeReading(engineRequest, reading);
    return reading;
}

}  // namespace orvane::ui
