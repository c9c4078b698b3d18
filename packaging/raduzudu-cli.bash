# bash completion for raduzudu-cli: its commands, each command's options, and
# .qv configuration files (any file for the report's and the names' output,
# folders for --out-dir, CSV files for --import).

_raduzudu_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="new resave report check diff plan names"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            new | resave | report | check | diff | plan | names)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--help' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    # --date takes a day, YYYY-MM-DD, and --jobs a number: nothing to offer.
    case $prev in
        --date | --jobs) return ;;
        --out-dir)
            _filedir -d
            return
            ;;
        --import)
            _filedir csv
            return
            ;;
    esac

    local options="--help"
    case $command in
        report) options+=" --csv --out-dir --jobs" ;;
        diff) options+=" --csv" ;;
        check) options+=" --json --jobs" ;;
        plan) options+=" --date --csv --out-dir --jobs" ;;
        names) options+=" --import --use" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # Which file argument of the command is being typed.
    local argument=0
    for ((i = i + 1; i < cword; i++)); do
        case ${words[i]} in
            --date | --jobs | --out-dir | --import) ((i++)) ;;
            -*) ;;
            *) ((argument++)) ;;
        esac
    done
    if [[ ($command == report || $command == names) && $argument -ge 1 ]]; then
        _filedir
    else
        _filedir qv
    fi
} &&
    complete -F _raduzudu_cli raduzudu-cli
