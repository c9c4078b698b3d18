# bash completion for raduzudu-cli: its commands, each command's options, and
# .qv configuration files (any file for the report's output).

_raduzudu_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="new resave report check diff plan"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            new | resave | report | check | diff | plan)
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

    # --date takes a day, YYYY-MM-DD: nothing to offer.
    if [[ $prev == --date ]]; then
        return
    fi

    local options="--help"
    case $command in
        report | diff) options+=" --csv" ;;
        check) options+=" --json" ;;
        plan) options+=" --date --csv" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # Which file argument of the command is being typed.
    local argument=0
    for ((i = i + 1; i < cword; i++)); do
        case ${words[i]} in
            --date) ((i++)) ;;
            -*) ;;
            *) ((argument++)) ;;
        esac
    done
    if [[ $command == report && $argument -ge 1 ]]; then
        _filedir
    else
        _filedir qv
    fi
} &&
    complete -F _raduzudu_cli raduzudu-cli
