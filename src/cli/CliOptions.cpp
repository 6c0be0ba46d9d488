#include "cli/CliOptions.h"

#include "cli/CliNumbers.h"
#include "convert/PictureImport.h"

#include <algorithm>

namespace qw::cli {

const char* const UsageText = R"(Usage: quiltwork-cli COMMAND FILE... [OPTIONS]

Commands:
  info FILE...            For each file print the block
                            file: FILE
                            type: MIC
                            size: 160x192            (width in picture columns x rows)
                            colors1: 00 2E 5C 8A ...  (16 colour registers, hex)
                            colors2: ...
                          The "file:" line is printed with one file too.
  render FILE -o OUT [--display NAME]
                          Write the picture as shown at 100 % as an RGB PNG,
                          two pixels per picture column, in the display NAME
                          (see --display).
  values FILE -o OUT      Write the pixel values as an 8-bit greyscale PNG of the
                          same size (grey level = pixel value).
  convert IN -o OUT       Save IN in the format of OUT's extension, as Save As
                          does in the editor: .mic .gr9 .g10 .g11 .inp .qwf .raw
                          .mcp .cin .hip .rip .plm .pzm; .png renders instead.
                          A name that does not end with it, in any case, gets it.
                          Export As writes the other extensions: .xex an Atari
                          executable that shows the picture (made by running
                          64tass), .asm its assembler source beside the data
                          file OUT.dat (it assembles with that data only),
                          .bmp and .gif an indexed picture that import reads
                          back (.png too, with --indexed).
                          A PC picture IN is converted to the type of OUT's
                          extension as the editor's Remap Colors dialog does on
                          OK (types .mic .inp .g10 .raw .hip .cin .rip .pzm),
                          with the remap options below: by default scaled to
                          fit the picture, its colour registers chosen
                          automatically ("Best Colors").
  convert IN... --to EXT --output-dir DIR [--jobs N]
                          Convert every input to DIR/<input base name>.EXT; goes
                          on after a failing file. PC pictures among the inputs
                          are converted as above. On a terminal, standard error
                          shows how many inputs are done.
  convert IN... --compare Convert each PC picture to every type above with the
                          remap options given and the registers chosen
                          automatically, and print per type, closest first:
                          the viewing and mean ΔE (see --report), the dither
                          and the time taken. With -o or --to it converts too.
                          The output extension .best (-o photo.best, --to best)
                          writes the type whose viewing ΔE is lowest, with its
                          own extension (photo.raw), but never over a file
                          already there; a note names the file.
  effect NAME[:P1[,P2[,P3[,P4]]]] IN -o OUT [--seed N] [--rect X,Y,W,H]
                          Apply an effect (listed below) to the whole picture,
                          or to the rectangle of --rect in picture columns and
                          rows (snapped to whole Atari pixels as the editor's
                          selection is), and save as convert does. Parameters
                          left out keep their defaults. --seed N (0 or more)
                          fixes the random numbers of color-noise, spray,
                          plasma-cloud and marble; without it they vary.
  import IN -o OUT        Take an indexed picture (.bmp .gif .png, 8 bits per
                          pixel, palette indices in the editor's colour grid
                          order) as the editor's Import command does, and save
                          it as convert does: an Atari extension, .png or an
                          Export As extension.

Options:
  -o, --output FILE       The output file.
  --to EXT                Output format of a batch conversion (gr9 or .gr9).
  --output-dir DIR        Output folder of a batch conversion; must exist.
  --indexed               Write a .png output as the indexed export (like .bmp)
                          rather than as the rendered picture.
  --display blend|machine|pal
                          How render shows the picture: blend (the default)
                          mixes each pixel's two layers half and half, as the
                          editor always has; machine draws the two frames as
                          the Atari does (G10 one colour clock later, colour
                          registers without bit 0, PLM's hue and luminance on
                          alternate lines) and averages them; pal passes those
                          frames through a PAL television's colour blending of
                          each line with the line above, then averages them.
  -j, --jobs N            Convert up to N inputs of a batch at once (1 to 32;
                          default: the number of processors). The outputs and
                          the messages, in the order of the inputs, are those
                          of one job.
  -q, --quiet             Print no notes about outputs that were written (such
                          as "the colours were matched to those GR9 can show")
                          and no progress; failures are still reported.
  --palette FILE.act      Use a palette file of exactly 768 bytes (red, green,
                          blue for each Atari colour) instead of the built-in one.
  --adjust B,W,S          Use the built-in palette adjusted to black level B,
                          white level W and saturation S percent (integers from
                          -9999 to 9999; the editor's default is 0,240,100).
                          --palette and --adjust cannot be combined; without
                          either the built-in palette is used unadjusted.
  -h, --help              Print this text.
  --version               Print the program's version.

Remap options (convert with a PC picture only):
  --fit crop|fit|fill     fit (the default) scales the picture to the Atari
                          picture's size, proportions kept, centred on a black
                          margin shown in its darkest colour; fill scales it to
                          cover the picture and cuts off what overflows; crop
                          takes its top left corner unscaled, as the dialog
                          starts.
  --dither NAME           none (the default), floyd-steinberg, jarvis, stucki,
                          burkes, fan, sierra3, sierra2, sierra-lite, atkinson,
                          shiau-fan4, shiau-fan5, auto (each is tried, with the
                          registers chosen for it, and the one whose result has
                          the lowest viewing ΔE kept).
  --brightness N          -255 to 255, default 0.
  --contrast N            -100 to 100, default 0.
  --saturation N          -255 to 255, default 0.
  --registers auto        (the default) Choose the colour registers that bring
                          the result closest to the picture, for the dither and
                          adjustments given; cells given by the options below
                          keep their colours. HIP and PZM have none to choose.
  --registers first       Cell i holds the picture's i-th distinct colour, as
                          the dialog starts.
  --registers I,I,...     Colour list indices (0 to 255; the source's distinct
                          colours in order of first appearance) for the cells of
                          the first register strip from cell 0 on, at most 16;
                          any other cell i keeps colour i. For every type but
                          MIC and G10 cell 0 is black and its value ignored.
  --registers2 I,I,...    The same for the second strip, which only RAW uses
                          (its cell 0 is black too).
  --colors V,V,...        Atari colour values in hexadecimal (00 to FF) for the
                          cells of the first strip from cell 0 on, at most 16;
                          they stand before --registers. Luminances are made
                          even except in G10.
  --colors2 V,V,...       The same for RAW's second strip.
  --report                Print "IN: mean ΔE D, viewing ΔE V" on standard
                          output: the mean CIE76 colour difference (CIELAB,
                          D65) between the adjusted picture as the conversion
                          reads it and the result as the editor shows it, over
                          the covered area, pixel by pixel (D) and as seen from
                          a normal viewing distance (V: both pictures blurred
                          in linear light by a Gaussian of one picture column,
                          so that a dither pattern counts as the colour it
                          makes). With a dither the registers are chosen by V.

Input files: .mic .pic .gr9 .g10 .g11 .inp .qwf .raw .mcp .cin .hip .rip .plm
.apc .pzm .ilc, each opened as by the editor right after its start; PC pictures
(.bmp .gif .png .jpg .jpeg) with convert and import only.

Exit status: 0 on success; 1 when a file failed, with one line on standard
error for each failure, naming the file and the reason (info and a batch
conversion go on after a failing file); 2 on a usage error: an unknown command
or option, a value out of its range, options that do not go together, an
output extension no format is written with. A failure never leaves a partial
output file. An output that is a FIFO or a character device (render -o
/dev/stdout) is written into, never replaced; another special file is refused.
)";

namespace {

// Far beyond any level that changes the palette further (every channel is
// clamped), and small enough that no difference of two levels can overflow.
constexpr int AdjustmentLimit = 9999;

ParsedArguments Misuse(std::string reason)
{
    ParsedArguments parsed;
    parsed.Error = std::move(reason);
    return parsed;
}

std::optional<PaletteAdjustment> ParseAdjustment(const std::string& text)
{
    const std::optional<std::vector<int>> levels = ParseIntegerList(text, -AdjustmentLimit, AdjustmentLimit);
    if (!levels || levels->size() != 3)
        return std::nullopt;
    return PaletteAdjustment{(*levels)[0], (*levels)[1], (*levels)[2]};
}

// The options that hold a number or a list until the command is known.
struct PendingTexts {
    std::optional<std::string> Adjustment; // --adjust
    std::optional<std::string> Jobs;       // --jobs
    std::optional<std::string> Shown;      // --display
    RemapOptionTexts Remap;
    EffectOptionTexts Effect;
};

// Where an option without a value is recorded, or nullptr when the name is none.
bool* FlagFor(CliRequest& request, PendingTexts& texts, const std::string& name)
{
    if (name == "--indexed")
        return &request.IndexedPng;
    if (name == "-q" || name == "--quiet")
        return &request.Quiet;
    return RemapFlagSlot(texts.Remap, name);
}

// Where the value of an option goes, or nullptr for an unknown option.
std::optional<std::string>* SlotFor(CliRequest& request, PendingTexts& texts, const std::string& name)
{
    if (name == "-o" || name == "--output")
        return &request.Output;
    if (name == "--to")
        return &request.TargetFormat;
    if (name == "--output-dir")
        return &request.OutputFolder;
    if (name == "--palette")
        return &request.PalettePath;
    if (name == "--adjust")
        return &texts.Adjustment;
    if (name == "-j" || name == "--jobs")
        return &texts.Jobs;
    if (name == "--display")
        return &texts.Shown;
    if (std::optional<std::string>* slot = RemapOptionSlot(texts.Remap, name))
        return slot;
    return EffectOptionSlot(texts.Effect, name);
}

std::optional<Command> CommandNamed(const std::string& name)
{
    if (name == "info")
        return Command::Info;
    if (name == "render")
        return Command::Render;
    if (name == "values")
        return Command::Values;
    if (name == "convert")
        return Command::Convert;
    if (name == "import")
        return Command::Import;
    if (name == "effect")
        return Command::Effect;
    return std::nullopt;
}

// What is wrong with the combination of files and options for the command, or empty.
std::string CheckCombination(const CliRequest& request, const std::string& command, const std::string& remapOption)
{
    const bool batchOption = request.TargetFormat || request.OutputFolder;
    const bool pcInput = std::any_of(request.Inputs.begin(), request.Inputs.end(), IsPcPictureName);
    if (!remapOption.empty() && (request.Action != Command::Convert || !pcInput))
        return remapOption + " applies only to convert with a PC picture (.bmp .gif .png .jpg .jpeg)";
    if (request.IndexedPng && request.Action != Command::Convert && request.Action != Command::Import &&
        request.Action != Command::Effect)
        return "--indexed applies only to convert, import and effect";
    if (request.Jobs && (request.Action != Command::Convert || !batchOption))
        return "--jobs applies only to a batch conversion (--to EXT --output-dir DIR)";
    switch (request.Action) {
    case Command::Help: break;
    case Command::Info:
        if (request.Output || batchOption)
            return "info writes no file: -o, --to and --output-dir do not apply";
        break;
    case Command::Render:
    case Command::Values:
        if (batchOption)
            return "--to and --output-dir belong to convert";
        if (request.Inputs.size() != 1 || !request.Output)
            return command + " takes one file and -o OUT.png";
        break;
    case Command::Convert:
        if (!batchOption) {
            // --compare alone prints the comparison of every file given.
            if (request.Remap.Compare && !request.Output)
                break;
            if (request.Inputs.size() != 1 || !request.Output)
                return "convert takes one file and -o OUT, or files with --to EXT --output-dir DIR";
        } else if (request.Output || !request.TargetFormat || !request.OutputFolder) {
            return "a batch conversion takes --to EXT and --output-dir DIR, and no -o";
        }
        break;
    case Command::Import:
        if (batchOption || request.Inputs.size() != 1 || !request.Output)
            return "import takes one file and -o OUT";
        break;
    case Command::Effect:
        if (batchOption || request.Inputs.size() != 1 || !request.Output)
            return "effect takes NAME[:PARAMETERS], one file and -o OUT";
        break;
    }
    return {};
}

} // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments)
{
    const auto asksForHelp = [](const std::string& argument) { return argument == "-h" || argument == "--help"; };
    if (std::any_of(arguments.begin(), arguments.end(), asksForHelp))
        return {};

    CliRequest request;
    PendingTexts texts;
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (bool* flag = FlagFor(request, texts, argument)) {
            if (*flag)
                return Misuse(argument + " is given twice");
            *flag = true;
            continue;
        }
        const std::size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        std::optional<std::string>* slot = SlotFor(request, texts, name);
        if (slot == nullptr)
            return Misuse("unknown option " + name);
        if (slot->has_value())
            return Misuse(name + " is given twice");
        if (equals != std::string::npos)
            *slot = argument.substr(equals + 1);
        else if (i + 1 < arguments.size())
            *slot = arguments[++i];
        else
            return Misuse(name + " needs a value");
    }

    if (positionals.empty())
        return Misuse("no command given");
    const std::optional<Command> command = CommandNamed(positionals.front());
    if (!command)
        return Misuse("unknown command " + positionals.front());
    request.Action = *command;
    request.Inputs.assign(positionals.begin() + 1, positionals.end());
    if (request.Action == Command::Effect && !request.Inputs.empty()) {
        EffectRequest effect;
        if (std::string problem = ParseEffectRequest(request.Inputs.front(), texts.Effect, effect); !problem.empty())
            return Misuse(std::move(problem));
        request.Effect = effect;
        request.Inputs.erase(request.Inputs.begin());
    } else if (texts.Effect.any()) {
        return Misuse("--seed and --rect belong to effect");
    }
    if (request.Inputs.empty())
        return Misuse(positionals.front() + " needs a file");

    if (const std::optional<std::string>& adjustment = texts.Adjustment) {
        if (request.PalettePath)
            return Misuse("--palette and --adjust cannot be combined: the adjustment starts from the built-in palette");
        request.Adjustment = ParseAdjustment(*adjustment);
        if (!request.Adjustment)
            return Misuse("--adjust " + *adjustment + ": expected three integers BLACK,WHITE,SATURATION from -" +
                          std::to_string(AdjustmentLimit) + " to " + std::to_string(AdjustmentLimit));
    }
    if (const std::optional<std::string>& jobs = texts.Jobs) {
        request.Jobs = ParseInteger(*jobs, 1, MostJobs);
        if (!request.Jobs)
            return Misuse("--jobs " + *jobs + ": expected an integer from 1 to " + std::to_string(MostJobs));
    }
    if (const std::optional<std::string>& display = texts.Shown) {
        if (request.Action != Command::Render)
            return Misuse("--display applies only to render");
        const std::optional<Display> named = DisplayNamed(*display);
        if (!named)
            return Misuse("--display " + *display + ": expected blend, machine or pal");
        request.Shown = *named;
    }
    if (std::string problem = ParseRemapOptions(texts.Remap, request.Remap); !problem.empty())
        return Misuse(std::move(problem));
    if (std::string problem = CheckCombination(request, positionals.front(), FirstRemapOptionGiven(texts.Remap));
        !problem.empty())
        return Misuse(std::move(problem));

    ParsedArguments parsed;
    parsed.Request = std::move(request);
    return parsed;
}

} // namespace qw::cli
