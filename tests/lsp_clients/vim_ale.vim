" Vim with ALE, set up as the README says, drives the language server in Ex mode: opens
" bbs/zib.ctl, waits for the diagnostics, misspells the keyword of line 2, applies the quick fix
" and waits for the warning to go. Writes what it saw to $OUT, one line each. Ex mode has no
" typing, so the TextChanged event that typing raises is raised by hand.
let s:seen = []
function! s:Codes() abort
  return map(copy(ale#engine#GetLoclist(bufnr(''))), 'get(v:val, "code", "")')
endfunction
function! s:WaitFor(test) abort
  for l:i in range(400)
    if eval(a:test)
      return 1
    endif
    sleep 25m
  endfor
  return 0
endfunction
function! s:Finish() abort
  call writefile(s:seen, $OUT)
  qa!
endfunction
edit bbs/zib.ctl
if !s:WaitFor('!empty(ale#engine#GetLoclist(bufnr("")))')
  call add(s:seen, 'no diagnostics')
  call s:Finish()
endif
for s:diagnostic in ale#engine#GetLoclist(bufnr(''))
  call add(s:seen, printf('sample %s %d %d', get(s:diagnostic, 'code', ''), s:diagnostic.lnum,
        \ s:diagnostic.col))
endfor
call setline(2, substitute(getline(2), 'SYSNAME', 'SYSNAM', ''))
doautocmd <nomodeline> TextChanged
if !s:WaitFor('index(s:Codes(), "unknown-keyword") >= 0')
  call add(s:seen, 'no unknown-keyword')
  call s:Finish()
endif
" The menu of :ALECodeAction, answered with its first fix; defined once ALE has loaded its own,
" as Vim refuses a function of an autoload script that is not yet loaded.
function! ale#util#Input(message, value) abort
  call add(s:seen, 'action ' . matchstr(a:message, '1) \zs[^\n]*'))
  return '1'
endfunction
call cursor(2, 1)
ALECodeAction
call s:WaitFor('getline(2) !~# "^SYSNAM "')
call add(s:seen, 'line 2 ' . getline(2))
doautocmd <nomodeline> TextChanged
if s:WaitFor('index(s:Codes(), "unknown-keyword") < 0')
  call add(s:seen, 'unknown-keyword gone')
endif
call s:Finish()
