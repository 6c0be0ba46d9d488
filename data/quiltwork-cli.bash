# Bash completion of quiltwork-cli: its commands, options and their values,
# the effect names, and the files each command reads.     -*- shell-script -*-

# The effect names, as the program lists them under "Effects" in its --help,
# so that the list follows the program it completes.
_quiltwork_cli_effects()
{
    "$1" --help 2>/dev/null | awk '/^Effects/ { listed = 1; next } listed && /^  [a-z]/ { print $1 }'
}

# Offers the folders and the files whose extension, in any case, is one of
# the words of $1.
_quiltwork_cli_files()
{
    local IFS=$'\n' name extension
    local -a names
    names=($(compgen -f -- "$cur"))
    COMPREPLY=()
    for name in "${names[@]}"; do
        extension=${name##*.}
        if [[ -d $name ]] || [[ $name == *.* && " $1 " == *" ${extension,,} "* ]]; then
            COMPREPLY+=("$name")
        fi
    done
    compopt -o filenames 2>/dev/null
}

_quiltwork_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${1/#\~/$HOME}
    local atari='mic pic gr9 g10 g11 inp qwf raw mcp cin hip rip plm apc pzm ilc'
    local pc='bmp gif png jpg jpeg'
    local written='mic gr9 g10 g11 inp qwf raw mcp cin hip rip plm pzm png xex asm bmp gif'
    local options='-o --output --to --output-dir -j --jobs -q --quiet --indexed --palette --adjust --seed --rect
-h --help --version --display --fit --dither --brightness --contrast --saturation --registers --registers2 --colors --colors2
--report --compare'
    # The options that take a value, between spaces to match a word against.
    local valued=' -o --output --to --output-dir -j --jobs --palette --adjust --seed --rect --fit --dither
--display --brightness --contrast --saturation --registers --registers2 --colors --colors2 '
    valued=${valued//$'\n'/ }

    case $prev in
        -o | --output) _quiltwork_cli_files "$written"; return ;;
        --to) COMPREPLY=($(compgen -W "$written best" -- "$cur")); return ;;
        --output-dir) COMPREPLY=($(compgen -d -- "$cur")); compopt -o filenames 2>/dev/null; return ;;
        --palette) _quiltwork_cli_files act; return ;;
        --fit) COMPREPLY=($(compgen -W 'crop fit fill' -- "$cur")); return ;;
        --display) COMPREPLY=($(compgen -W 'blend machine pal' -- "$cur")); return ;;
        --dither)
            COMPREPLY=($(compgen -W 'none floyd-steinberg jarvis stucki burkes fan sierra3 sierra2 sierra-lite
atkinson shiau-fan4 shiau-fan5 auto' -- "$cur"))
            return
            ;;
        --registers) COMPREPLY=($(compgen -W 'auto first' -- "$cur")); return ;;
    esac
    if [[ $valued == *" $prev "* ]]; then
        COMPREPLY=() # a number or a list of them
        return
    fi

    # The command is the first word that is neither an option nor its value;
    # the effect command's next such word is the effect.
    local command= effect= word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $valued == *" $word "* ]]; then
            ((i++))
        elif [[ $word != -* && -z $command ]]; then
            command=$word
        elif [[ $word != -* && $command == effect && -z $effect ]]; then
            effect=$word
        fi
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ -z $command ]]; then
        COMPREPLY=($(compgen -W 'info render values convert effect import' -- "$cur"))
    elif [[ $command == effect && -z $effect ]]; then
        COMPREPLY=($(compgen -W "$(_quiltwork_cli_effects "$program")" -- "$cur"))
    elif [[ $command == import ]]; then
        _quiltwork_cli_files 'bmp gif png'
    elif [[ $command == convert ]]; then
        _quiltwork_cli_files "$atari $pc"
    else
        _quiltwork_cli_files "$atari"
    fi
}

complete -F _quiltwork_cli quiltwork-cli
