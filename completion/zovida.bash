# Bash completion for zedoruru and zedoruru-lint: the options, the values of --format and
# --color, folders after -C, and for the names control files (*.ctl in any letter case, as the
# programs find them) and the folders that lead to them. Installed once under each program's
# name, so that bash-completion loads it for either.

# Returns true iff name $1 is to be left out for the typed word $2: a name whose last part begins
# with a dot. The DOS search of the programs never finds one, so for control names ($3
# "control") it is always left out; a real path (an emulator's file, a folder for -C) only until
# a dot is typed.
_zovida_hidden() {
  local last=${1##*/}
  [[ $last == .* && $last != . && $last != .. ]] || return 1
  [[ $3 == control || ${2##*/} != .* ]]
}

# Sets COMPREPLY to the folders and the control files whose names begin with $1; with $2 "any",
# to every file and folder.
_zovida_names() {
  local word=$1 kind=${2:-control} name
  local IFS=$'\n'
  COMPREPLY=()
  for name in $(compgen -f -- "$word"); do
    _zovida_hidden "$name" "$word" "$kind" && continue
    if [[ -d $name || $kind == any || ${name,,} == *.ctl ]]; then
      COMPREPLY+=("$name")
    fi
  done
  # Readline then marks the folders with "/" and quotes blanks. Outside a completion, as in the
  # tests, compopt has nothing to set.
  compopt -o filenames 2>/dev/null
  return 0
}

_zedoruru() {
  local word=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  # The arguments make one name; --help and --version are options only as the whole of it.
  if ((COMP_CWORD == 1)) && [[ $word == -* ]]; then
    COMPREPLY=($(compgen -W '--help --version' -- "$word"))
  elif ((COMP_CWORD == 1)); then
    _zovida_names "$word"
  fi
}

_zedoruru_lint() {
  local word=${COMP_WORDS[COMP_CWORD]} before=${COMP_WORDS[COMP_CWORD - 1]}
  local option= value= prefix= i
  COMPREPLY=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == -- ]]; then
      _zovida_names "$word"
      return 0
    fi
  done
  # --format=VALUE: bash splits it at "=" into three words when "=" breaks words, as it does by
  # default; otherwise it is one word and the answers keep the option in front.
  if [[ $word == --*=* ]]; then
    option=${word%%=*} value=${word#*=} prefix=$option=
  elif [[ $word == = ]]; then
    option=$before
  elif [[ $before == = ]] && ((COMP_CWORD >= 2)); then
    option=${COMP_WORDS[COMP_CWORD - 2]} value=$word
  elif [[ $before == -C || $before == --format || $before == --dosbox-conf ]]; then
    option=$before value=$word
  fi
  case $option in
    --format) COMPREPLY=($(compgen -P "$prefix" -W 'gcc json tty' -- "$value")) ;;
    --color) COMPREPLY=($(compgen -P "$prefix" -W 'auto always never' -- "$value")) ;;
    --dosbox-conf) [[ -z $prefix ]] && _zovida_names "$value" any ;;
    -C)
      local IFS=$'\n' name
      for name in $(compgen -d -- "$value"); do
        _zovida_hidden "$name" "$value" folder || COMPREPLY+=("$name")
      done
      compopt -o filenames 2>/dev/null
      ;;
    *)
      if [[ $word == -* ]]; then
        COMPREPLY=($(compgen -W '-C --format= --color= --dosbox-conf= --long-names --no-keyword-warning
          --no-file-warning --lsp --help --version --' -- "$word"))
        [[ ${COMPREPLY[*]} == *= ]] && compopt -o nospace 2>/dev/null
      else
        _zovida_names "$word"
      fi
      ;;
  esac
  return 0
}

complete -F _zedoruru zedoruru
complete -F _zedoruru_lint zedoruru-lint
