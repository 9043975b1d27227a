/*
 * Maps holder names to drawing functions, then draws, PNG-encodes and writes every element of
 * every holder in pictures::Holders, spread over threads. drawers() builds the name table once.
 * canDraw and drawPicture look names up in it, and frameOf turns a holder's size into a pixel size
 * and a drawing-unit size. generatePictures gathers jobs for holders that have a drawer and lists
 * those without one. It then runs the jobs, rethrows the first failure once all threads have
 * joined and only then reports the missing names.
 */
#include <QBuffer>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include <stdexcept>
#include <string>
#include <utility>
#include <unordered_map>

#include "../output.h"
#include "families.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "pictures.h"

namespace zorgant::assetgen {

namespace {

using Drawer = std::function<QImage(const Frame&, int element)>;

const std::unordered_map<std::string, Drawer>& drawers()
{
    // The table is a function-local static, so C++ builds it exactly once, even if first calls
    // race.
    static const std::unordered_map<std::string, Drawer> table = [] {
        std::unordered_map<std::string, Drawer> t;
        auto single = [&t](const std::string& name, std::function<QImage(const Frame&)> draw) {
            // single wraps a drawer that takes only a frame, so the holder ignores its element
            // number. Reusing a name replaces the earlier entry.
            t[name] = [draw](const Frame& f, int) { return draw(f); };
        };
        // Animations kept as numbered one-picture holders: name1, name2, ...
        auto numbered = [&single](const std::string& name, int count, std::function<QImage(const Frame&, int)> draw) {
            // numbered makes separate holders name1 to nameN, each bound to a zero-based stage.
            // For example, vzriv with 4 gives vzriv1 to vzriv4, drawing stages 0 to 3.
            for (int stage = 0; stage < count; ++stage)
                single(name + std::to_string(stage + 1), [draw, stage](const Frame& f) { return draw(f, stage); });
        };
        // Entries assigned directly pass the holder's element straight through as the drawer's
        // int, such as a terrain code or a facing.
        t["Trava"] = drawTerrain;
        t["zonavid"] = drawFog;

        // The tank's holders are one per facing, in the order the game named them.
        const char* resting[Facings] = {"Image1", "Image6", "Image4", "Image7", "Image2", "Image8", "Image3", "Image5"};
        const char* firing[Facings] = {"up1", "rtup1", "rt1", "rtdn1", "dn1", "ltdn1", "lt1", "ltup1"};
        // resting and firing are matched by index, so facing i's two names must sit at the same
        // position in both arrays.
        for (int facing = 0; facing < Facings; ++facing) {
            single(resting[facing], [facing](const Frame& f) { return drawTank(f, facing); });
            single(firing[facing], [facing](const Frame& f) { return drawTankFiring(f, facing); });
        }
        numbered("tankvz", 3, drawTankWreck);
        t["MEGATANK"] = drawMegatank;
        t["Megatankstr"] = drawMegatankFiring;
        t["Raketon"] = drawRocketLauncher;
        t["Nosit"] = drawEmptyLauncher;
        t["Transp"] = drawWorker;
        t["herot"] = drawLeader;

        // The spider and human holders differ only in the step or stride and the firing flag, and
        // the element is passed as the facing.
        t["Pauk"] = [](const Frame& f, int e) { return drawSpider(f, e, 0, false); };
        t["pauk1"] = [](const Frame& f, int e) { return drawSpider(f, e, 1, false); };
        t["pauk2"] = [](const Frame& f, int e) { return drawSpider(f, e, -1, false); };
        t["Paukf"] = [](const Frame& f, int e) { return drawSpider(f, e, 0, true); };
        t["rischel"] = [](const Frame& f, int e) { return drawHuman(f, e, 0); };
        t["rischel2"] = [](const Frame& f, int e) { return drawHuman(f, e, 1); };
        t["rischel3"] = [](const Frame& f, int e) { return drawHuman(f, e, -1); };
        t["cheltrup"] = drawHumanCorpse;

        single("trvr", drawScout);
        t["trvrfire"] = drawScoutFiring;
        single("trvrdie", drawScoutWreck);
        t["UFOimg"] = drawUfo;
        t["Ufopriz"] = drawUfoLanding;
        t["Ufostr"] = drawUfoFiring;
        single("Raketavv", [](const Frame& f) { return drawMissile(f, true); });
        single("Raketavn", [](const Frame& f) { return drawMissile(f, false); });

        // Explosion stages become four one-picture holders, while the sparks keep their stages as
        // elements of a single holder.
        numbered("vzriv", 4, drawExplosion);
        t["iskra1ris"] = drawCannonSpark;
        t["iskra2ris"] = drawBeamSpark;
        t["iskra3ris"] = drawDeathSpark;
        t["raketaiskraris"] = drawRocketSpark;

        t["puski"] = drawGroundItem;
        t["Risor"] = drawSlot;
        t["zdpic"] = drawBuilding;
        t["zdkart"] = drawBuildingCard;
        t["mashknop"] = drawMachineButton;

        // Selection frames by health: good, worn, badly hurt, nearly destroyed.
        const std::pair<const char*, const char*> frames[] = {{"RISVIDIL", "risVIDILZD"},
                                                              {"risvidilshelt", "risvidilzdshelt"},
                                                              {"RISvidilkras", "risvidilzdkras"},
                                                              {"risvidilkrov", "risvidilzdkrov"}};
        // bands is matched by index with frames, so both names in a band draw the same selection
        // colour.
        const QColor bands[] = {QColor(90, 240, 100), QColor(250, 220, 60), QColor(250, 70, 50), QColor(150, 20, 24)};
        for (int band = 0; band < 4; ++band) {
            const QColor colour = bands[band];
            single(frames[band].first, [colour](const Frame& f) { return drawSelection(f, colour); });
            single(frames[band].second, [colour](const Frame& f) { return drawSelection(f, colour); });
        }
        // The two radar holders differ only in the blink value.
        single("Plan1", [](const Frame& f) { return drawPanelRadar(f, 0); });
        single("Plan2", [](const Frame& f) { return drawPanelRadar(f, 1); });
        single("kur", drawOrderMarker);
        single("title", drawTitle);
        single("menufon", drawMenuBackground);
        single("istoria", drawStoryPanel);
        single("cursor", drawCursor);
        single("Form6", drawLaunchSky);
        t["korpic"] = drawShip;
        t["pobeda"] = drawVictory;
        t["porazhenie"] = drawDefeat;
        single("konec", drawEndPicture);
        single("icon", drawIcon);
        return t;
    }();
    return table;
}

// The image is encoded into an in-memory buffer and the bytes are copied into a vector. A failed
// encode throws instead of returning empty bytes.
std::vector<unsigned char> encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode a PNG picture");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

Frame frameOf(const pictures::Holder& holder)
{
    // The pixel size comes from storedPixels. In units, one Cell equals 100, so a holder one Cell
    // wide is 100 units across and one two Cells wide is 200.
    const QSize pixels(pictures::storedPixels(holder.widthUnits), pictures::storedPixels(holder.heightUnits));
    const QSizeF units(holder.widthUnits * 100.0 / pictures::Cell, holder.heightUnits * 100.0 / pictures::Cell);
    return {pixels, units};
}

// The string_view is copied into a std::string because the table is keyed by std::string.
bool canDraw(std::string_view holder) { return drawers().count(std::string(holder)) != 0; }

QImage drawPicture(const pictures::Holder& holder, int element)
{
    const auto found = drawers().find(std::string(holder.name));
    // An unknown name throws. The element is passed to the drawer unchecked.
    if (found == drawers().end()) throw std::runtime_error("no drawing for picture " + std::string(holder.name));
    return found->second(frameOf(holder), element);
}

int generatePictures(const std::filesystem::path& outDir)
{
    std::string missing;
    std::vector<std::pair<const pictures::Holder*, int>> jobs;
    // Holders without a drawer are skipped and their names joined with ", ". A holder with count 0
    // adds no jobs.
    for (const pictures::Holder& holder : pictures::Holders) {
        if (!canDraw(holder.name)) {
            missing += (missing.empty() ? "" : ", ") + std::string(holder.name);
            continue;
        }
        for (int element = 0; element < holder.count; ++element) jobs.emplace_back(&holder, element);
    }
    // The pictures are independent, so every core draws its share; this runs in every build.
    std::atomic<std::size_t> next{0};
    // Only the first exception is kept, under the mutex, and later ones are dropped.
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // Each thread takes the next index atomically, so each job runs exactly once. Threads keep
        // going after a failure, so the other pictures are still written.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const auto& [holder, element] = jobs[i];
                writeOutput(outDir / pictures::fileName(*holder, element), encodePng(drawPicture(*holder, element)));
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may report 0, so at least 1 is used. The calling thread also works, so
    // only cores − 1 extra threads are started.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 1; i < cores; ++i) workers.emplace_back(work);
    work();
    for (std::thread& t : workers) t.join();
    // The drawing failure is rethrown before the missing-names check, so a failed run reports the
    // exception rather than the list of unmapped holders.
    if (failure) std::rethrow_exception(failure);
    if (!missing.empty()) throw std::runtime_error("pictures not drawn yet: " + missing);
    // The job count is returned only when no job failed and no holder was missing.
    return static_cast<int>(jobs.size());
}

}  // namespace zorgant::assetgen
