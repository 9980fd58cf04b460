; The installer's own texts, in each of its languages (kalmur.nsi loads
; them). Read as UTF-8.

LangString ShortcutDescription ${LANG_JAPANESE} "指数分布の累積確率 P(x<X)"
LangString ShortcutDescription ${LANG_ENGLISH} "Cumulative probability P(x<X) of the exponential distribution"

LangString CalculatorRunningInstall ${LANG_JAPANESE} "Kalmur が実行中です。$\r$\n$\r$\n計算機を閉じてから「再試行」を押してください。「キャンセル」を押すと、何も変更せずにセットアップを終了します。"
LangString CalculatorRunningInstall ${LANG_ENGLISH} "Kalmur is running.$\r$\n$\r$\nClose the calculator, then choose Retry. Cancel ends the setup and changes nothing."

LangString CalculatorRunningUninstall ${LANG_JAPANESE} "Kalmur が実行中です。$\r$\n$\r$\n計算機を閉じてから「再試行」を押してください。「キャンセル」を押すと、何も削除せずにアンインストールを終了します。"
LangString CalculatorRunningUninstall ${LANG_ENGLISH} "Kalmur is running.$\r$\n$\r$\nClose the calculator, then choose Retry. Cancel ends the uninstall and removes nothing."
