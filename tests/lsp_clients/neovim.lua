-- Neovim 0.7, set up as the README says, drives the language server: opens bbs/zib.ctl, waits
-- for the diagnostics, misspells the keyword of line 2, applies the quick fix and waits for the
-- warning to go. Writes what it saw to $OUT, one line each.
local out = os.getenv('OUT')
local seen = {}
local function say(text) table.insert(seen, text) end
local function finish()
  vim.fn.writefile(seen, out)
  vim.cmd('qa!')
end
vim.cmd('edit bbs/zib.ctl')
local buf = vim.api.nvim_get_current_buf()
local function has(code)
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    if d.code == code then return true end
  end
  return false
end
if not vim.wait(10000, function() return #vim.diagnostic.get(buf) > 0 end, 20) then
  say('no diagnostics')
  return finish()
end
for _, d in ipairs(vim.diagnostic.get(buf)) do
  say(string.format('sample %s %d %d', d.code, d.lnum + 1, d.col + 1))
end
vim.api.nvim_buf_set_text(buf, 1, 6, 1, 7, {})  -- SYSNAME becomes SYSNAM
if not vim.wait(10000, function() return has('unknown-keyword') end, 20) then
  say('no unknown-keyword')
  return finish()
end
local params = {textDocument = {uri = vim.uri_from_bufnr(buf)},
                range = {start = {line = 1, character = 0}, ['end'] = {line = 1, character = 0}},
                context = {diagnostics = {}}}
for _, answer in pairs(vim.lsp.buf_request_sync(buf, 'textDocument/codeAction', params, 10000) or {}) do
  for _, action in ipairs(answer.result or {}) do
    say('action ' .. action.title)
    vim.lsp.util.apply_workspace_edit(action.edit, 'utf-16')
  end
end
say('line 2 ' .. vim.api.nvim_buf_get_lines(buf, 1, 2, true)[1])
if vim.wait(10000, function() return not has('unknown-keyword') end, 20) then
  say('unknown-keyword gone')
end
finish()
