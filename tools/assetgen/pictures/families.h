#pragma once
// One drawing function per holder family; generate.cpp maps holder names onto them.
#include <QImage>

#include "picture_set.h"

namespace zorgant::assetgen {

// Ground (terrain.cpp).
QImage drawTerrain(const Frame& frame, int code);
QImage drawFog(const Frame& frame, int element);

// Ground machines (vehicles.cpp).
QImage drawTank(const Frame& frame, int facing);
QImage drawTankFiring(const Frame& frame, int facing);
QImage drawTankWreck(const Frame& frame, int stage);
QImage drawMegatank(const Frame& frame, int facing);
QImage drawMegatankFiring(const Frame& frame, int facing);
QImage drawRocketLauncher(const Frame& frame, int facing);
QImage drawEmptyLauncher(const Frame& frame, int folded);
QImage drawWorker(const Frame& frame, int folded);
QImage drawLeader(const Frame& frame, int facing);

// Legs (walkers.cpp).
QImage drawSpider(const Frame& frame, int facing, int step, bool firing);
QImage drawHuman(const Frame& frame, int facing, int stride);
QImage drawHumanCorpse(const Frame& frame, int stage);

// Flying things (aircraft.cpp).
QImage drawScout(const Frame& frame);
QImage drawScoutFiring(const Frame& frame, int facing);
QImage drawScoutWreck(const Frame& frame);
QImage drawUfo(const Frame& frame, int lit);
QImage drawUfoLanding(const Frame& frame, int stage);
QImage drawUfoFiring(const Frame& frame, int facing);
QImage drawMissile(const Frame& frame, bool climbing);

// Effects (effects.cpp).
QImage drawExplosion(const Frame& frame, int stage);
QImage drawCannonSpark(const Frame& frame, int stage);
QImage drawBeamSpark(const Frame& frame, int stage);
QImage drawDeathSpark(const Frame& frame, int stage);
QImage drawRocketSpark(const Frame& frame, int stage);

// Weapons and the repair box (items.cpp).
QImage drawGroundItem(const Frame& frame, int which);
QImage drawSlot(const Frame& frame, int element);

// Buildings and devices (buildings.cpp).
QImage drawBuilding(const Frame& frame, int which);

// The order panels (panels.cpp).
QImage drawBuildingCard(const Frame& frame, int element);
QImage drawMachineButton(const Frame& frame, int element);

// Screens (interface.cpp).
QImage drawPanelRadar(const Frame& frame, int blink);
QImage drawSelection(const Frame& frame, const QColor& colour);
QImage drawOrderMarker(const Frame& frame);
QImage drawTitle(const Frame& frame);
QImage drawCursor(const Frame& frame);
// The main menu's background (menu.cpp).
QImage drawMenuBackground(const Frame& frame);
// The story panel at the campaign's start (story.cpp).
QImage drawStoryPanel(const Frame& frame);

// The screens that close a battle (cutscenes.cpp, victory.cpp).
QImage drawLaunchSky(const Frame& frame);
QImage drawShip(const Frame& frame, int frameNo);
QImage drawEndPicture(const Frame& frame);
QImage drawVictory(const Frame& frame, int picture);  // 0 spiders, 1 tanks
QImage drawDefeat(const Frame& frame, int slide);
// The icon of the game on the desktop (cutscenes.cpp).
QImage drawIcon(const Frame& frame);

}  // namespace zorgant::assetgen
