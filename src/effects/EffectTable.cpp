#include "effects/EffectTable.h"

#include "edit/Selection.h"
#include "effects/Blur.h"
#include "effects/ColorEffects.h"
#include "effects/Convolution.h"
#include "effects/Distortions.h"
#include "effects/Generators.h"
#include "effects/Gradients.h"
#include "effects/Mosaics.h"
#include "effects/Scatter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qw {
namespace {

// ---- The routines without parameters as the table calls them ---------------
// An effect with parameters is called through a routine in its own file,
// beside the parameters it reads.

template <const ConvolutionKernel& Kernel>
void Convolved(EffectImage& a, EffectImage&, const EffectParams&)
{
    Convolve3x3(Kernel, a);
}

// The gradients paint from the picture's start colour in steps towards white.
constexpr Color GradientStep = 0xFFFFFF;

template <void (*Gradient)(Color start, Color step, EffectImage& a)>
void Graded(EffectImage& a, EffectImage&, const EffectParams& params)
{
    Gradient(params.GradientStart, GradientStep, a);
}

template <int Angle>
void Turned(EffectImage& a, EffectImage& b, const EffectParams&)
{
    RotateBitmap(Angle, a, b);
}

void Inverted(EffectImage& a, EffectImage&, const EffectParams&) { Negative(a); }

void RunMandelbrot(EffectImage& a, EffectImage&, const EffectParams& params) { Mandelbrot(*params.Palette, a); }

// ---- The commands ---------------------------------------------------------

constexpr EffectMenu Effect = EffectMenu::Effects;
constexpr EffectMenu Image = EffectMenu::Image;
constexpr int Clockwise = 1;
constexpr int Anticlockwise = -1;

const std::array EffectList = {
    EffectSpec{7, "ImageFlip", "Vertical", Image, "Flip", &Flip},
    EffectSpec{8, "ImageMirror", "Horizontal", Image, "Flip", &Mirror},
    EffectSpec{9, "fxDarkness", "Darkness", Effect, "Color", &Darken},
    EffectSpec{10, "fxLighting", "Lighting", Effect, "Color", &Lighten},
    EffectSpec{11, "fxNegative", "Negative", Effect, "Color", &Inverted},
    EffectSpec{12, "fxBlur", "Blur", Effect, "Filters", &Convolved<BlurKernel>},
    EffectSpec{13, "fxFindEdges", "Find Edges", Effect, "Filters", &Convolved<FindEdgesKernel>},
    EffectSpec{14, "fxTwist", "Twist", Effect, "Distortions", &RunTwist, "Twist", TwistParameters},
    EffectSpec{15, "fxFishEye", "FishEye", Effect, "Distortions", &RunFishEye, "FishEye", FishEyeParameters},
    EffectSpec{16, "fxLaplace", "Laplace", Effect, "Filters", &Convolved<LaplaceKernel>},
    EffectSpec{17, "fxSoftenMore", "Soften More", Effect, "Filters", &Convolved<SoftenMoreKernel>},
    EffectSpec{18, "fxSoftenLess", "Soften Less", Effect, "Filters", &Convolved<SoftenLessKernel>},
    EffectSpec{19, "fxEdgeMore", "Edge Enhance More", Effect, "Filters", &Convolved<EdgeEnhanceMoreKernel>},
    EffectSpec{20, "fxEdgeLess", "Edge Enhance Less", Effect, "Filters", &Convolved<EdgeEnhanceLessKernel>},
    EffectSpec{21, "fxBossMore", "Edge Emboss More", Effect, "Filters", &Convolved<EdgeEmbossMoreKernel>},
    EffectSpec{22, "fxBossLess", "Edge Emboss Less", Effect, "Filters", &Convolved<EdgeEmbossLessKernel>},
    EffectSpec{23, "fxHiPass", "HiPass", Effect, "Filters", &Convolved<HiPassKernel>},
    EffectSpec{24, "fxSharpen", "Sharpen", Effect, "Filters", &Convolved<SharpenKernel>},
    EffectSpec{25, "fxGaussianSoft", "Gaussian Soft", Effect, "Filters", &Convolved<GaussianSoftKernel>},
    EffectSpec{26, "fxClassicEmboss", "Classic Emboss", Effect, "Filters", &RunClassicEmboss, "Classic Emboss",
               ClassicEmbossParameters},
    EffectSpec{27, "fxMosaic", "Mosaic", Effect, "Distortions", &RunMosaic, "Mosaic", MosaicParameters},
    EffectSpec{28, "fxCircleMosaic", "Circle Mosaic", Effect, "Distortions", &RunCircleMosaic, "Circle Mosaic",
               CircleMosaicParameters},
    EffectSpec{29, "fxColorNoise", "Color Noise", Effect, "Distortions", &RunColorNoise, "Color Noise",
               ColorNoiseParameters},
    EffectSpec{30, "fxSpray", "Spray", Effect, "Distortions", &RunSpray, "Spray", SprayParameters},
    EffectSpec{31, "ImageRotateAngle", "Rotate Angle", Image, "Rotate", &RunRotateAngle, "Rotate",
               RotateAngleParameters},
    EffectSpec{32, "ImageRotateRight", "Rotate Right", Image, "Rotate", &Turned<90>, nullptr, {}, Clockwise},
    EffectSpec{33, "ImageRotateLeft", "Rotate Left", Image, "Rotate", &Turned<-90>, nullptr, {}, Anticlockwise},
    EffectSpec{35, "fxCloud", "Plasma Cloud", Effect, nullptr, &RunPlasmaCloud, "Plasma Cloud", PlasmaCloudParameters},
    EffectSpec{36, "fxGaussianBlur", "Gaussian Blur", Effect, "Filters", &RunGaussianBlur, "Gaussian Blur",
               GaussianBlurParameters},
    EffectSpec{37, "fxMarble", "Marble", Effect, "Distortions", &RunMarble, "Marble", MarbleParameters},
    EffectSpec{38, "fxSineB", "Sine Wave", Effect, "Distortions", &RunSineWave, "Sine Wave", SineWaveParameters},
    EffectSpec{39, "fxConcRects", "Concentric Rects", Effect, "Distortions", &RunConcentricRects,
               "Concentrics Rects", ConcentricRectsParameters},
    EffectSpec{40, "fxMandel", "Mandelbrot", Effect, nullptr, &RunMandelbrot},
    EffectSpec{41, "fxRadial1", "Radial1", Effect, "Gradient", &Graded<GradientRadial1>},
    EffectSpec{42, "fxRadial2", "Radial2", Effect, "Gradient", &Graded<GradientRadial2>},
    EffectSpec{43, "fxHorizCenter", "Horizontal Center", Effect, "Gradient", &Graded<GradientHorizontalCenter>},
    EffectSpec{44, "fxRectangle", "Rectangle", Effect, "Gradient", &Graded<GradientRectangle>},
    EffectSpec{45, "fxElliptic", "Elliptic", Effect, "Gradient", &Graded<GradientElliptic>},
    EffectSpec{46, "fxVertCenter", "Vertical Center", Effect, "Gradient", &Graded<GradientVerticalCenter>},
};

} // namespace

EffectParams EffectSpec::defaults() const { return EffectParams(Parameters); }

std::string EffectSpec::cliName() const
{
    std::string name = Caption;
    for (char& letter : name)
        letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

std::span<const EffectSpec> Effects() { return EffectList; }

const EffectSpec* FindEffect(int code)
{
    const auto found = std::find_if(EffectList.begin(), EffectList.end(),
                                    [code](const EffectSpec& effect) { return effect.Code == code; });
    return found == EffectList.end() ? nullptr : &*found;
}

const EffectSpec* FindEffectNamed(std::string_view cliName)
{
    const auto found = std::find_if(EffectList.begin(), EffectList.end(),
                                    [cliName](const EffectSpec& effect) { return effect.cliName() == cliName; });
    return found == EffectList.end() ? nullptr : &*found;
}

} // namespace qw
