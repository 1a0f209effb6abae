#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/NGameConfig.h"
#include "core/scenes/NTitleScene.h"
#include "data/ChartCatalogue.h"
#include "data/chart/ChartTable.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

constexpr int kNoMap = 0;

// A protected chart refused by its check value is as unusable as a missing one, and is reported alike.
bool Load(const ChartFile& chart) {
    const std::string file = chart.naming == ChartFile::Naming::Localised
                                 ? NTitleScene::GetTblFileNameLanguage(chart.name)
                                 : std::string(chart.name);
    return chart.table->LoadTbl(file) == ChartLoadResult::Loaded;
}

}  // namespace

std::string NTitleScene::GetTblFileNameLanguage(std::string_view name) {
    const ChartFile chart{nullptr, name, ChartFile::Naming::Localised};
    return chart.FileName(GetLanguageExtendName(g_pNGameConfig->GetLanguage()));
}

void NTitleScene::SetClearDataByTitle() {
    g_pNMyInfo->Clear();
    g_pNChatInfo->Clear();
    // The last account's chat lines must not show to the next one.
    g_pNChatInfo->ClearChannelChat();
    g_pNStage->SetMapID(kNoMap);
    // A lesson that was playing went with its dialogue and the scene. Left playing, it would hold every later lesson
    // back and keep the town and every list from scrolling; the next log-in's list of lessons done starts it again.
    g_pNScript->DropScript();
    // A battle left for the title still fades out and updates its fighters, whose skills and buffs point into the
    // charts: they go first.
    g_pNCharMgr->Clear();
    for (const ChartFile& chart : AllCharts()) {
        if (!chart.keptByTitle) chart.table->Clear();
    }
}

void NTitleScene::PreLoadTable() {
    for (const ChartFile& chart : TitleCharts()) Load(chart);
}

void NTitleScene::LoadTable() {
    for (const ChartFile& chart : GameCharts()) {
        if (!Load(chart)) g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, "tblload fail", chart.NameWithoutLanguage());
    }
}
