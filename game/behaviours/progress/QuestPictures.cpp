/*
 * Puts a grayscale filter on a quest item's picture once its done flag is in "Game List", and
 * otherwise leaves the picture untouched.
 */
#include "game/behaviours/progress/QuestPictures.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void greyIfDone(const QuestItem& item, const std::shared_ptr<brisane::Actor>& picture)
{
    if (progress::listHas(progress::GameList, item.doneFlag))
        picture->setFilter(brisane::Script::createGrayscaleFilter());
}

} // namespace scripts
