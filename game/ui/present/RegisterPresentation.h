#pragma once
// The small components that give the screens life: camera moves, bulb, joke, touch mark.
void registerPresentationTypes();
