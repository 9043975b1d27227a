#pragma once
// The drawing layer of the battle's rules: the sprites of the map view, the sight of the
// player's units, the status panels and the view's place on the minimap. It adds these to
// UnitRules and may call any procedure of it. Drawing a mega-tank, a UFO or a man runs
// that kind's own procedure, and a wreck's drawing flags its explosion: these live in
// combat/, above this folder, which render/ does not include, so they are pure virtual
// here (the explosion in UnitRules), as the tick's own upward procedures are there.
#include <memory>

#include "../state/unit_rules.h"

namespace zorgant {

struct SightRays;

class DrawingRules : public UnitRules {
public:
    DrawingRules(Battle& battle, BattleScreen& screen, Random& random);

    // Drawing.
    int takeSprite();  // the next general sprite, or 0 when the pool is used up
    void placeSprite(int element, double worldX, double worldY, forms::PictureId picture);
    bool unitInView(const UnitRow& u) const;
    void trava_ris() final;
    void kartaobr() final;
    void drawViewFrame() final;
    void drawUnit() final;
    void drawBuilding() final;
    void vidimost() final;
    void layFogOverlays() final;

    // Status panels.
    void status_risuet();
    void neset();
    void selectedUnitBars() final;
    void zd_status_ris() final;
    void constructionBar() final;

    // View: the minimap rectangle of the view after ViewX or ViewY changed.
    void sdvig();
    void erasekart() final;

protected:
    ~DrawingRules();

    // Procedures of CombatRules that drawing a unit calls.
    virtual void ufo() = 0;
    virtual void megatankobr() = 0;
    virtual void chelovek() = 0;

private:
    std::unique_ptr<SightRays> sightRays_;  // the sight rays' cells, worked out once
};

}  // namespace zorgant
