;;; Emacs with eglot, set up as the README says, fixes a control file saved with LF line ends:
;;; opens bbs/zib.ctl, waits for the line-1 warning, applies its quick fix and saves.  Writes
;;; what it saw to $OUT, one line each; the file's bytes tell the rest.
(defvar seen nil)
(defun finish ()
  (with-temp-file (getenv "OUT") (insert (mapconcat #'identity (reverse seen) "\n") "\n"))
  (kill-emacs 0))
(defun codes ()
  (mapcar (lambda (d) (plist-get (cdr (assoc 'eglot-lsp-diag (flymake-diagnostic-data d))) :code))
          (flymake-diagnostics)))
(find-file "bbs/zib.ctl")
(run-hooks 'post-command-hook)  ; where eglot-ensure connects
(let ((tries 0))
  (while (and (not (member "lf-line-end" (codes))) (< tries 400))
    (accept-process-output nil 0.025)
    (setq tries (1+ tries))))
(push (format "codes %s" (mapconcat #'identity (codes) " ")) seen)
(dolist (action (eglot-code-actions (point-min) nil "quickfix"))
  (push (concat "action " (plist-get action :title)) seen))
(eglot-code-actions (point-min) nil "quickfix" t)
(save-buffer)
(finish)
