#include "cCoach.h"

#include "frmCoach.h"
#include "odds/cHintAdvisor.h"
#include "odds/cHintPosition.h"
#include "table/ISettingsStore.h"
#include "table/cDealEngine.h"

cCoach::cCoach(ISettingsStore& store, std::shared_ptr<cHintAdvisor> advisor, QWidget& window)
    : QObject(&window), store(store), advisor(std::move(advisor)), window(window),
      on(store.readCoach() != 0)
{
}

void cCoach::setOn(bool wanted)
{
    if (wanted == on)
        return;
    on = wanted;
    store.writeCoach(on ? 1 : 0);
    emit switched(on);
}

std::optional<CoachPlay> cCoach::vet(CoachPlay chosen, const cDealEngine& table, bool& asked)
{
    asked = false;
    if (!on)
        return chosen;
    const auto position = cHintPosition::of(table);
    if (!position)
        return chosen;
    // The hint's prepared data is read on first need (a few milliseconds). Should it be unusable
    // and not yet worked out, the coach has no values to go by and stops nothing.
    if (!advisor->ready())
        advisor->load();
    const auto hint = advisor->advise(*position);
    if (!hint)
        return chosen;
    const auto objection = cCoachJudge::judge(*hint, chosen, position->betSize);
    if (!objection)
        return chosen;
    asked = true;
    frmCoach coach(*objection, position->betSize, &window);
    coach.exec();
    switch (coach.choice()) {
    case frmCoach::Choice::Best: return cCoachJudge::playOf(objection->best);
    case frmCoach::Choice::Chosen: return chosen;
    case frmCoach::Choice::Nothing: break;
    }
    return std::nullopt;
}
