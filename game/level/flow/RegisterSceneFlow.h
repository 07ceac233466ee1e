#pragma once

// Adds the scene-flow components: ways out of a level, the loading screen with its week
// page, story page and picture, the pause menu and the toy-change button.
void registerSceneFlowTypes();
