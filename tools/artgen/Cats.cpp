/*
 * Draws the cats as vector pictures and hands each one to the sink under a key made of cat, state
 * and frame. A look gives the colours, markings and clothing, a pose gives the offsets of one
 * frame, and Cat combines the two. The parts share one fixed set of coordinates, centred on x = 64
 * with y growing downwards, so a change to one part often needs a matching change in its
 * neighbours. Parts are painted from back to front and later ones cover earlier ones, which makes
 * the order of the calls part of the drawing.
 */
#include <array>
#include <cmath>
#include <string>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// The coat decides which branch the body, head, feet, ears and tail take. Solid has no markings,
// so the marks colour of a solid cat is not used.
enum class Coat { Solid, Tabby, Tuxedo, Calico, Points, Spotted, Socks, Starry };
// Each value but None belongs to one skin. A new value also needs its own case in Wearing, or the
// cat appears without it.
enum class Wear {
    Bell,
    Scarf,
    WizardHat,
    Bow,
    Flower,
    Glasses,
    TopHat,
    Crown,
    Bandana,
    Headphones,
    PartyHat,
    StarClip,
    Sprout,
    Beanie,
    SailorHat,
    Beret,
    ChefHat,
    Halo,
    None
};

// Colours are text that goes into the picture as it stands. The pointers refer to string literals,
// which live as long as the program.
struct CatLook {
    const char* fur;
    const char* marks;  // stripes, patches, points
    const char* eyes;
    Coat coat;
    Wear wear;
};

// Each skin differs from the others at a glance: coat colour, markings and what it wears.
constexpr std::array<CatLook, 18> kSkins{{
    {"#ffb060", "#e07a2e", "#6ac46a", Coat::Tabby, Wear::Bell},
    {"#b8bcc8", "#7d8290", "#f2c14e", Coat::Tabby, Wear::Scarf},
    {"#4a4458", "#2e2a38", "#ffd84d", Coat::Solid, Wear::WizardHat},
    {"#fffaf2", "#f0e0d0", "#5cb8f2", Coat::Solid, Wear::Bow},
    {"#fffaf2", "#ff9f4a", "#a0d468", Coat::Calico, Wear::Flower},
    {"#f6ead8", "#6b4a3a", "#5ca8f2", Coat::Points, Wear::Glasses},
    {"#3e3a46", "#ffffff", "#8bd46a", Coat::Tuxedo, Wear::TopHat},
    {"#ffe9b8", "#f0c878", "#c07af2", Coat::Solid, Wear::Crown},
    {"#c99a6b", "#7a5233", "#e8b04a", Coat::Spotted, Wear::Bandana},
    {"#8ea4c0", "#6a7e9a", "#7ee0a0", Coat::Solid, Wear::Headphones},
    {"#ff9a4a", "#ffffff", "#4ab0f2", Coat::Socks, Wear::PartyHat},
    {"#ffc2dc", "#ff8fc0", "#8a6af2", Coat::Tabby, Wear::StarClip},
    {"#cdb8f0", "#a58ae0", "#ffd84d", Coat::Spotted, Wear::Sprout},
    {"#a8ecd4", "#6cd0b0", "#ff8fa8", Coat::Socks, Wear::Beanie},
    {"#ffd860", "#e8a820", "#4a90f2", Coat::Tabby, Wear::SailorHat},
    {"#8a5a40", "#5e3a28", "#9ae06a", Coat::Tuxedo, Wear::Beret},
    {"#f4f4f8", "#c8c8d8", "#f29a4a", Coat::Points, Wear::ChefHat},
    {"#2c3a70", "#ffe46b", "#ffe46b", Coat::Starry, Wear::Halo},
}};

// The world cats wear nothing, so the hero stands out among them.
constexpr std::array<CatLook, 6> kWorldCats{{
    {"#f0c8a0", "#c89060", "#6ac46a", Coat::Tabby, Wear::None},
    {"#9a9a9a", "#ffffff", "#f2c14e", Coat::Socks, Wear::None},
    {"#fffaf2", "#3a3a3a", "#5cb8f2", Coat::Calico, Wear::None},
    {"#d87a3a", "#a04e1e", "#9ae06a", Coat::Spotted, Wear::None},
    {"#5a5060", "#fff6ea", "#ffd84d", Coat::Tuxedo, Wear::None},
    {"#e8dcc8", "#806050", "#6aa8f2", Coat::Points, Wear::None},
}};

// Where the parts of a cat sit in one frame.
struct Pose {
    // Positive values turn clockwise on screen. The run uses negative ones, towards the left, the
    // side on which a foot counts as forward.
    float lean = 0;      // degrees, the whole cat
    // The head moves by the full amount and the body by half of it.
    float bob = 0;       // head and body down
    float squash = 0;    // body wider and lower
    float tail = 0;      // tail tip sideways
    float leftFoot = 0;  // feet forward (-) or back (+), in x
    float rightFoot = 0;
    // Has an effect only on a foot whose offset is negative.
    float footLift = 0;          // the forward foot off the ground
    // The other paw has no fields here and stays by the body.
    float armX = 78, armY = 98;  // the throwing paw
    bool ballInPaw = false;
    bool happyEyes = false;
    bool openMouth = false;
};

// The root at 80,104 stays put and is hidden by the body painted later. The tip rises as the body
// sinks: a bob of 2 takes it from 66 to 64.
void Tail(Svg& svg, const CatLook& look, const Pose& pose) {
    const std::string d =
        fmt::format("M80,104 C102,104 104,86 {:.1f},{:.1f}", 100 + pose.tail, 66 - pose.bob);
    // The same curve twice, wide in ink and then narrower in fur, leaves an outline of (13 - 7) /
    // 2 = 3 on either side.
    svg.path(d, Stroked(kInk, 13));
    svg.path(d, Stroked(look.fur, 7));
    if (look.coat == Coat::Points || look.coat == Coat::Socks || look.coat == Coat::Tabby) {
        // The dot is 8 across, just wider than the fur stroke of 7, so it covers the tip fully.
        svg.circle(100 + pose.tail, 67 - pose.bob, 4, Filled(look.marks));
    }
}

void Body(Svg& svg, const CatLook& look, const Pose& pose) {
    // The squash lowers the centre by as much as it shortens the radius, so the underside stays
    // where it was. With bob 2 and squash 1.5 the centre is 100.5 and the radius 17.5, and the
    // bottom lies at 118, moved by the bob alone.
    const float cy = 98 + pose.bob * 0.5f + pose.squash;
    const float rx = 25 + pose.squash * 1.5f;
    const float ry = 19 - pose.squash;
    svg.ellipse(64, cy, rx, ry, Inked(look.fur));
    switch (look.coat) {
        case Coat::Tabby:
            // The stripes hang from the top of the body: they start 16 above its centre and run 12
            // down.
            for (float x : {50.0f, 64.0f, 78.0f}) {
                svg.path(fmt::format("M{:.1f},{:.1f} q3,6 0,12", x, cy - 16), Stroked(look.marks, 4));
            }
            break;
        case Coat::Tuxedo:
        case Coat::Socks:
            // The bib scales with the radii, so it widens and flattens together with a squashed
            // body. On a Socks coat it is white whatever the marks colour is, which there only
            // tints the tail tip.
            svg.ellipse(64, cy + 2, rx * 0.45f, ry * 0.75f,
                        Filled(look.coat == Coat::Tuxedo ? look.marks : "#ffffff"));
            break;
        case Coat::Calico:
            svg.ellipse(50, cy - 4, 9, 7, Filled(look.marks));
            // The second patch has a fixed dark colour, since a look has room for just one marks
            // colour. The head repeats the same pair.
            svg.ellipse(80, cy + 4, 7, 6, Filled("#4a3a3a"));
            break;
        case Coat::Spotted:
            svg.circle(48, cy - 2, 5, Filled(look.marks));
            svg.circle(78, cy - 6, 4, Filled(look.marks));
            svg.circle(72, cy + 8, 3.5f, Filled(look.marks));
            break;
        case Coat::Starry:
            svg.star(52, cy - 2, 5, 5, 0.45f, Filled(look.marks));
            svg.star(76, cy + 4, 4, 5, 0.45f, Filled(look.marks));
            svg.circle(66, cy - 10, 1.5f, Filled("#ffffff"));
            break;
        // Solid and Points bodies stay plain; the marks of Points sit on the ears, face, paws,
        // feet and tail.
        default:
            break;
    }
}

void Feet(Svg& svg, const CatLook& look, const Pose& pose) {
    const bool white = look.coat == Coat::Socks || look.coat == Coat::Tuxedo;
    // Points takes the marks colour first, then white is tried, then fur.
    const std::string colour = look.coat == Coat::Points ? look.marks : white ? "#ffffff" : look.fur;
    // Only the forward foot leaves the ground. With offsets -8 and 6 and a lift of 6, the left
    // foot is drawn at y = 110 and the right one stays at 116. A standing cat has offsets of 0 and
    // lifts neither.
    const float liftLeft = pose.leftFoot < 0 ? pose.footLift : 0;
    const float liftRight = pose.rightFoot < 0 ? pose.footLift : 0;
    svg.ellipse(52 + pose.leftFoot, 116 - liftLeft, 9, 6, Inked(colour));
    svg.ellipse(76 + pose.rightFoot, 116 - liftRight, 9, 6, Inked(colour));
}

// Drawn before the head, which then covers the lower corners and makes the ears grow out of it.
// Here and in the other head parts dy is the bob, added to every absolute y so that the whole head
// moves as one.
void Ears(Svg& svg, const CatLook& look, float dy) {
    const std::string outer = look.coat == Coat::Points ? look.marks : look.fur;
    svg.path(fmt::format("M33,{0:.1f} L36,{1:.1f} L56,{2:.1f} Z", 52 + dy, 16 + dy, 34 + dy), Inked(outer));
    svg.path(fmt::format("M95,{0:.1f} L92,{1:.1f} L72,{2:.1f} Z", 52 + dy, 16 + dy, 34 + dy), Inked(outer));
    svg.path(fmt::format("M39,{0:.1f} L40,{1:.1f} L51,{2:.1f} Z", 44 + dy, 25 + dy, 36 + dy),
             Filled("#ffb3c6"));
    svg.path(fmt::format("M89,{0:.1f} L88,{1:.1f} L77,{2:.1f} Z", 44 + dy, 25 + dy, 36 + dy),
             Filled("#ffb3c6"));
    // This triangle lies over the pink of the left ear as well, which leaves a calico cat with one
    // ear in a single colour.
    if (look.coat == Coat::Calico) {
        svg.path(fmt::format("M34,{0:.1f} L36,{1:.1f} L55,{2:.1f} Z", 50 + dy, 17 + dy, 34 + dy),
                 Inked(look.marks));
    }
}

// Painted on top of the head but under the face, so eyes and nose stay clear of the markings.
// Solid and Socks have none here.
void HeadMarks(Svg& svg, const CatLook& look, float dy) {
    switch (look.coat) {
        case Coat::Tabby:
            // Only the starting points carry dy. The lower-case commands are relative to them and
            // follow by themselves.
            svg.path(fmt::format("M56,{0:.1f} l2,9 M64,{1:.1f} l0,10 M72,{0:.1f} l-2,9", 35 + dy, 33 + dy),
                     Stroked(look.marks, 4));
            svg.path(fmt::format("M32,{0:.1f} l9,2 M96,{0:.1f} l-9,2", 62 + dy), Stroked(look.marks, 3.5f));
            break;
        case Coat::Calico:
            svg.ellipse(44, 46 + dy, 13, 10, Filled(look.marks));
            svg.ellipse(86, 44 + dy, 10, 8, Filled("#4a3a3a"));
            break;
        case Coat::Points:
            // Slightly see-through, so the dark muzzle blends with the fur beneath.
            svg.ellipse(64, 70 + dy, 17, 12, Filled(look.marks, 0.75f));
            break;
        case Coat::Tuxedo:
            svg.path(
                fmt::format("M64,{0:.1f} L52,{1:.1f} Q64,{2:.1f} 76,{1:.1f} Z", 52 + dy, 82 + dy, 90 + dy),
                Filled(look.marks));
            break;
        case Coat::Spotted:
            svg.circle(44, 46 + dy, 5, Filled(look.marks));
            svg.circle(84, 42 + dy, 4, Filled(look.marks));
            break;
        case Coat::Starry:
            svg.star(46, 44 + dy, 4, 5, 0.45f, Filled(look.marks));
            svg.star(84, 48 + dy, 3, 5, 0.45f, Filled(look.marks));
            break;
        default:
            break;
    }
}

void Face(Svg& svg, const CatLook& look, const Pose& pose, float dy) {
    // Closed eyes are two arcs whose middle is pulled 8 units above their ends, which reads as a
    // smile.
    if (pose.happyEyes) {
        svg.path(fmt::format("M44,{0:.1f} Q50,{1:.1f} 56,{0:.1f} M72,{0:.1f} Q78,{1:.1f} 84,{0:.1f}", 64 + dy,
                             56 + dy),
                 Stroked(kInk, 4));
    } else {
        for (float x : {50.0f, 78.0f}) {
            // Each eye is built in layers: colour, pupil, highlight and last the ink ring, so that
            // no fill covers the outline. The highlight sits to the left in both eyes, as if from
            // one light.
            svg.ellipse(x, 61 + dy, 6, 7.5f, Filled(look.eyes));
            svg.ellipse(x, 62 + dy, 3.6f, 5.6f, Filled("#2a2030"));
            svg.circle(x - 2, 58 + dy, 2.2f, Filled("#ffffff"));
            svg.ellipse(x, 61 + dy, 6, 7.5f, Stroked(kInk, 2));
        }
    }
    svg.path(fmt::format("M61,{0:.1f} L67,{0:.1f} L64,{1:.1f} Z", 69 + dy, 73 + dy), Inked("#ff8fa8", 1.5f));
    if (pose.openMouth) {
        // Closed with Z and filled, while the shut mouth below is a mere line of two small curves.
        svg.path(fmt::format("M58,{0:.1f} Q64,{1:.1f} 70,{0:.1f} Z", 75 + dy, 84 + dy), Inked("#ff7a8a", 2));
    } else {
        svg.path(fmt::format("M58,{0:.1f} q3,4 6,0 q3,4 6,0", 74 + dy), Stroked(kInk, 2.5f));
    }
    svg.ellipse(40, 72 + dy, 6, 3.5f, Filled("#ff8fa8", 0.45f));
    svg.ellipse(88, 72 + dy, 6, 3.5f, Filled("#ff8fa8", 0.45f));
    const Paint whisker = Stroked(kInk, 1.6f, 0.7f);
    // The right side mirrors the left: it starts at 100 instead of 28 (both 36 from the middle)
    // and the horizontal steps change sign.
    svg.path(fmt::format("M28,{0:.1f} l12,2 M28,{1:.1f} l12,-1 M100,{0:.1f} l-12,2 M100,{1:.1f} l-12,-1",
                         66 + dy, 74 + dy),
             whisker);
}

// Painted after the face, so glasses lie over the eyes and hats over the ears. Everything moves
// with the head, even what is worn at the neck. The shapes are placed for this one head size and
// have to be moved by hand if it changes.
void Wearing(Svg& svg, Wear wear, float dy) {
    auto at = [dy](float y) { return y + dy; };
    switch (wear) {
        case Wear::Bell:
            svg.path(fmt::format("M44,{0:.1f} Q64,{1:.1f} 84,{0:.1f}", at(86), at(92)),
                     Stroked("#e84a5a", 5));
            svg.circle(64, at(93), 5, Inked("#ffd34d", 2));
            break;
        case Wear::Scarf:
            svg.path(fmt::format("M40,{0:.1f} Q64,{1:.1f} 88,{0:.1f} L86,{2:.1f} Q64,{3:.1f} 42,{2:.1f} Z",
                                 at(82), at(90), at(92), at(100)),
                     Inked("#5a9af2", 2.5f));
            svg.path(fmt::format("M76,{0:.1f} l6,16 l8,-2 l-4,-14 Z", at(92)), Inked("#5a9af2", 2.5f));
            break;
        case Wear::WizardHat:
            svg.path(fmt::format("M40,{0:.1f} Q60,{1:.1f} 70,{2:.1f} Q76,{3:.1f} 90,{0:.1f} Z", at(36),
                                 at(20), at(-4), at(16)),
                     Inked("#7a5af2", 3));
            svg.ellipse(65, at(37), 30, 6, Inked("#7a5af2", 3));
            svg.star(66, at(22), 5, 5, 0.45f, Filled("#ffd84d"));
            break;
        case Wear::Bow:
            svg.path(
                fmt::format("M80,{0:.1f} L70,{1:.1f} L72,{2:.1f} Z M80,{0:.1f} L92,{1:.1f} L90,{2:.1f} Z",
                            at(30), at(22), at(40)),
                Inked("#ff5a7a", 2.5f));
            svg.circle(80, at(31), 4, Inked("#ff5a7a", 2));
            break;
        case Wear::Flower:
            for (int petal = 0; petal < 5; ++petal) {
                // A fifth of a full turn in radians: five steps of 1.2566 make 6.283. The yellow
                // centre comes last and covers the inner edges of the petals.
                const float a = petal * 1.2566f;
                svg.circle(84 + 6 * std::cos(a), at(30) + 6 * std::sin(a), 4.5f, Inked("#ffffff", 1.5f));
            }
            svg.circle(84, at(30), 3.5f, Filled("#ffd34d"));
            break;
        case Wear::Glasses:
            svg.circle(50, at(61), 10, Stroked("#4a3a6a", 3));
            svg.circle(78, at(61), 10, Stroked("#4a3a6a", 3));
            // The bridge spans the gap between the rims, from 50 + 10 = 60 to 78 - 10 = 68.
            svg.line(60, at(60), 68, at(60), Stroked("#4a3a6a", 3));
            break;
        case Wear::TopHat:
            svg.rect(48, at(4), 32, 28, 3, Inked("#3a3040", 3));
            svg.rect(48, at(24), 32, 6, 0, Filled("#e84a5a"));
            // The brim follows the crown and its band so that it hides the crown's lower edge.
            svg.ellipse(64, at(33), 26, 5, Inked("#3a3040", 3));
            break;
        case Wear::Crown:
            // The points stand at 16, 12 and 16 with dips to 26 between them, mirrored about x =
            // 64.
            svg.path(
                fmt::format(
                    "M46,{0:.1f} L48,{1:.1f} L56,{2:.1f} L64,{3:.1f} L72,{2:.1f} L80,{1:.1f} L82,{0:.1f} Z",
                    at(36), at(16), at(26), at(12)),
                Inked("#ffd34d", 3));
            svg.circle(64, at(28), 3, Filled("#ff5a7a"));
            break;
        case Wear::Bandana:
            svg.path(fmt::format("M36,{0:.1f} Q64,{1:.1f} 92,{0:.1f} Q64,{2:.1f} 36,{0:.1f} Z", at(42),
                                 at(22), at(34)),
                     Inked("#e84a4a", 2.5f));
            svg.circle(54, at(32), 1.8f, Filled("#ffffff"));
            svg.circle(70, at(30), 1.8f, Filled("#ffffff"));
            break;
        case Wear::Headphones:
            svg.path(fmt::format("M30,{0:.1f} Q30,{1:.1f} 64,{1:.1f} Q98,{1:.1f} 98,{0:.1f}", at(58), at(22)),
                     Stroked("#3a3a4a", 5));
            // The cups are centred where the band ends: 24 + 6 = 30 on the left and 92 + 6 = 98 on
            // the right.
            svg.rect(24, at(52), 12, 20, 5, Inked("#ff7a9a", 2.5f));
            svg.rect(92, at(52), 12, 20, 5, Inked("#ff7a9a", 2.5f));
            break;
        case Wear::PartyHat:
            svg.path(fmt::format("M50,{0:.1f} L64,{1:.1f} L78,{0:.1f} Z", at(34), at(2)),
                     Inked("#5ad0f2", 3));
            svg.path(fmt::format("M56,{0:.1f} L72,{1:.1f} M53,{2:.1f} L76,{3:.1f}", at(20), at(14), at(30),
                                 at(24)),
                     Stroked("#ffffff", 3));
            svg.circle(64, at(2), 4, Inked("#ffd84d", 2));
            break;
        case Wear::StarClip:
            svg.star(84, at(32), 9, 5, 0.45f, Inked("#ffd84d", 2.5f));
            break;
        case Wear::Sprout:
            svg.path(fmt::format("M64,{0:.1f} L64,{1:.1f}", at(32), at(18)), Stroked("#5aa84a", 3));
            svg.path(fmt::format("M64,{0:.1f} Q54,{1:.1f} 50,{2:.1f} Q60,{2:.1f} 64,{0:.1f} Z", at(20),
                                 at(10), at(16)),
                     Inked("#8ad86a", 2));
            svg.path(fmt::format("M64,{0:.1f} Q74,{1:.1f} 78,{2:.1f} Q68,{2:.1f} 64,{0:.1f} Z", at(20), at(8),
                                 at(14)),
                     Inked("#8ad86a", 2));
            break;
        case Wear::Beanie:
            svg.path(
                fmt::format("M38,{0:.1f} Q40,{1:.1f} 64,{1:.1f} Q88,{1:.1f} 90,{0:.1f} Z", at(40), at(14)),
                Inked("#ff8a5a", 3));
            svg.rect(36, at(36), 56, 8, 4, Inked("#ffd0a0", 2.5f));
            svg.circle(64, at(12), 6, Inked("#ffffff", 2.5f));
            break;
        case Wear::SailorHat:
            svg.path(fmt::format("M42,{0:.1f} Q64,{1:.1f} 86,{0:.1f} L82,{2:.1f} Q64,{3:.1f} 46,{2:.1f} Z",
                                 at(36), at(28), at(22), at(16)),
                     Inked("#ffffff", 3));
            svg.rect(44, at(30), 40, 5, 2, Filled("#4a7af2"));
            break;
        case Wear::Beret:
            svg.ellipse(58, at(30), 24, 9, Inked("#d84a6a", 3));
            svg.line(58, at(21), 58, at(16), Stroked(kInk, 3));
            break;
        case Wear::ChefHat:
            svg.rect(48, at(22), 32, 14, 3, Inked("#ffffff", 3));
            svg.circle(52, at(16), 9, Inked("#ffffff", 3));
            svg.circle(64, at(10), 11, Inked("#ffffff", 3));
            svg.circle(76, at(16), 9, Inked("#ffffff", 3));
            // A white patch without an outline hides the ink lines where the puffs meet the band,
            // so the hat reads as one piece.
            svg.rect(50, at(20), 28, 10, 2, Filled("#ffffff"));
            break;
        case Wear::Halo:
            // A stroke without a fill, so whatever lies behind the ring stays visible.
            svg.ellipse(64, at(12), 22, 6, Stroked("#ffe46b", 5));
            Sparkle(svg, 100, at(24), 7, "#ffe46b");
            break;
        // Listed by name instead of a default, so a compiler that checks switches over enums can
        // report a value that has no case.
        case Wear::None:
            break;
    }
}

// Cat passes the frame number as level, and its parity picks the colour of the ball: even is blue,
// odd is red. The one pose with a ball is the first attack frame, number 0, so the ball drawn is
// blue.
void Arm(Svg& svg, const CatLook& look, const Pose& pose, int level) {
    const std::string paw = look.coat == Coat::Points ? look.marks : look.fur;
    if (pose.ballInPaw) {
        // The gradient must be defined in the same picture that refers to it by name. The ball
        // comes before the paw, which then overlaps it like a grip.
        svg.radialGradient("thrown", "#fff4a0", level % 2 == 0 ? "#5cc2f2" : "#ff7b7b");
        svg.circle(pose.armX + 4, pose.armY - 10, 11, Inked("url(#thrown)", 3));
    }
    svg.ellipse(pose.armX, pose.armY, 8, 7, Inked(paw));
    // The resting paw ignores armX and armY and sinks by half the bob, as the body does.
    svg.ellipse(50, 98 + pose.bob * 0.5f, 7, 6, Inked(paw));
}

// Assembles one frame from back to front: shadow, tail, feet, body, ears, head, markings, face,
// clothing and paws.
Svg Cat(const CatLook& look, const Pose& pose, int frame) {
    Svg svg;
    // The shadow stays outside the group, so it lies flat on the ground while the cat leans.
    svg.ellipse(64, 121, 30, 5, Filled(kInk, 0.18f));
    // The turn is about a point at the feet, 64,118, so a leaning cat tips over its feet instead
    // of sliding sideways. Everything up to endGroup turns with it.
    svg.beginGroup(fmt::format("rotate({:.1f} 64 118)", pose.lean));
    Tail(svg, look, pose);
    Feet(svg, look, pose);
    Body(svg, look, pose);
    const float dy = pose.bob;
    Ears(svg, look, dy);
    svg.ellipse(64, 60 + dy, 35, 29, Inked(look.fur));
    HeadMarks(svg, look, dy);
    // The white muzzle comes after the head markings and covers part of the Tuxedo's stripe, but
    // before the face, so the mouth is drawn on top of it.
    if (look.coat == Coat::Tuxedo || look.coat == Coat::Socks) {
        svg.ellipse(64, 76 + dy, 13, 8, Filled("#ffffff"));
    }
    Face(svg, look, pose, dy);
    Wearing(svg, look.wear, dy);
    Arm(svg, look, pose, frame);
    svg.endGroup();
    return svg;
}

// Two frames per state: the window flips between them to the beat of the animation clip.
std::array<Pose, 2> Poses(std::string_view state) {
    // Idle and Run are matched by name, and every other name gets the attack poses. A misspelt
    // state would therefore yield a throwing cat and no error.
    if (state == "Idle") {
        return {Pose{}, Pose{.bob = 2, .squash = 1.5f, .tail = -6, .armY = 100}};
    }
    if (state == "Run") {
        // The feet change places between the two frames, and the forward one is lifted in each,
        // which gives a step when the frames alternate.
        return {Pose{.lean = -7, .bob = -2, .tail = 8, .leftFoot = -8, .rightFoot = 6, .footLift = 6},
                Pose{.lean = -7, .bob = 1, .tail = 2, .leftFoot = 6, .rightFoot = -8, .footLift = 6}};
    }
    // First the raised paw with the ball, then the follow-through further right and lower, with
    // the ball gone. The lean swings from 4 to -8 to carry the throw.
    return {Pose{.lean = 4, .tail = -4, .armX = 94, .armY = 50, .ballInPaw = true}, Pose{.lean = -8,
                                                                                         .bob = 1,
                                                                                         .tail = 8,
                                                                                         .leftFoot = -4,
                                                                                         .armX = 104,
                                                                                         .armY = 84,
                                                                                         .happyEyes = true,
                                                                                         .openMouth = true}};
}

// Puts two pictures per state under keys such as Cat/3/Run/1. The state name serves both as part
// of the key and to choose the poses, so the two cannot drift apart.
void AddFrames(Sink& sink, const std::string& prefix, const CatLook& look,
               std::initializer_list<std::string_view> states) {
    for (std::string_view state : states) {
        const auto poses = Poses(state);
        for (int frame = 0; frame < 2; ++frame) {
            sink.put(fmt::format("{}/{}/{}", prefix, state, frame),
                     Cat(look, poses[static_cast<std::size_t>(frame)], frame));
        }
    }
}

}  // namespace

// The place in a table is the number in the key, so moving an entry gives its number another look,
// while one added at the end leaves the others alone. The skins make 18 x 3 x 2 = 108 pictures and
// the world cats 6 x 2 x 2 = 24.
void AddCats(Sink& sink) {
    for (std::size_t skin = 0; skin < kSkins.size(); ++skin) {
        AddFrames(sink, fmt::format("Cat/{}", skin), kSkins[skin], {"Idle", "Run", "Attack"});
    }
    for (std::size_t cat = 0; cat < kWorldCats.size(); ++cat) {
        // No attack frames are made for these cats, so a request for a WorldCat key with Attack
        // finds nothing from here.
        AddFrames(sink, fmt::format("WorldCat/{}", cat), kWorldCats[cat], {"Idle", "Run"});
    }
}

}  // namespace artgen
