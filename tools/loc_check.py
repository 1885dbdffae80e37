#!/usr/bin/env python3
"""Checks the game's words in data/localization/.

Usage: tools/loc_check.py [--stats] [DIR]

Every *.json but language.json is a term file {"terms": {key: {"en", "zh-Hans",
"zh-Hant"}}}; language.json holds the per-language sections "language_0", ...
Exits 1 and lists every fault found; prints one OK line otherwise.
"""

import json
import re
import sys
from collections import Counter
from pathlib import Path

LANGS = ("en", "zh-Hans", "zh-Hant")
LANGUAGE_NAMES = {
    "en": "English",
    "zh-Hans": "Chinese (Simplified)",
    "zh-Hant": "Chinese (Traditional)",
}
SECTION_FIELDS = ("language_name", "language_code", "native_name",
                  "system_language_name", "fontconfig_lang")

KEY_RE = re.compile(r"^[A-Za-z0-9_]+$")
PLACEHOLDER_RE = re.compile(r"\{(\d+)\}")
TAG_RE = re.compile(r"<(/?)([a-z]+)(?:=([^<>]*))?>")
COLOUR_RE = re.compile(r"^(#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?|[a-z]+)$")
CJK_RE = re.compile(r"[\u3400-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef]")

# Characters that belong to one script only: (simplified, traditional) pairs.
# Pairs where either form is also an ordinary character of the other script
# (干/乾, 里/裡, 后/後, 面/麵, 只/隻 ...) are left out on purpose.
_PAIRS = (
    "币幣钻鑽药藥级級这這个個们們开開关關时時间間门門见見说說话話车車买買"
    "卖賣东東长長电電机機发發对對会會进進还還过過来來给給让讓样樣点點条條"
    "经經钱錢银銀铁鐵饭飯饮飲馆館鸡雞鸭鴨鱼魚鸟鳥龙龍马馬顶頂头頭页頁题題"
    "务務奖獎领領图圖鉴鑑尸屍厂廠场場汤湯饼餅乐樂声聲体體处處动動劳勞华華"
    "单單卫衛压壓双雙变變号號叶葉吗嗎员員问問园園围圍国國块塊坏壞备備复復"
    "够夠宝寶实實导導层層帮幫带帶广廣库庫应應废廢张張弹彈归歸忆憶态態总總"
    "恶惡惊驚愿願战戰扑撲扫掃护護报報挡擋挥揮换換摇搖敌敵数數断斷无無旧舊"
    "显顯暂暫术術杂雜树樹检檢气氣没沒泽澤洁潔满滿湿濕灭滅灯燈灵靈炉爐烟煙"
    "热熱爱愛独獨环環现現琐瑣画畫盖蓋码碼确確离離种種称稱简簡紧緊红紅纸紙"
    "线線练練组組终終结結绿綠网網联聯脑腦脚腳节節获獲虫蟲虽雖虾蝦补補装裝"
    "觉覺认認记記许許设設识識试試语語请請读讀谁誰调調谈談谢謝贝貝负負财財"
    "败敗货貨质質购購贵貴费費资資赛賽赢贏轮輪软軟轻輕载載边邊达達运運连連"
    "选選遗遺邻鄰针針钟鐘钢鋼铜銅铲鏟链鏈锁鎖锅鍋锈鏽锤錘锥錐镇鎮镜鏡闪閃"
    "闭閉闲閒队隊阳陽阴陰随隨险險隐隱难難雾霧顺順须須预預颗顆颜顏风風飞飛"
    "饱飽饿餓验驗鲜鮮鳄鱷鸦鴉齿齒龟龜黄黃丰豐猫貓摆擺苹蘋凭憑户戶为為么麼"
    "与與专專业業丢丟两兩严嚴举舉义義习習书書亲親从從价價优優传傳伤傷伞傘"
    "儿兒决決况況净淨击擊则則刚剛创創别別剧劇办辦劝勸势勢区區医醫协協厅廳"
    "历歷县縣叹嘆吓嚇听聽启啟呜嗚响響喷噴尝嘗坚堅坠墜墙牆壮壯夹夾妇婦学學"
    "将將尔爾尘塵岁歲岛島师師庄莊庆慶忧憂怀懷恋戀惯慣戏戲执執扩擴扬揚抢搶"
    "担擔择擇挤擠携攜摄攝晒曬晕暈杀殺权權杨楊极極构構枪槍标標栏欄桥橋梦夢"
    "棱稜欢歡残殘毕畢毁毀汇匯汉漢沟溝泪淚泼潑洒灑浅淺测測浓濃涨漲渐漸温溫"
    "湾灣滚滾灿燦炼煉烂爛烦煩烧燒爷爺牵牽犹猶狮獅狭狹猎獵献獻疗療疯瘋盐鹽"
    "监監盘盤矿礦砖磚礼禮祸禍积積稳穩穷窮竞競笔筆笼籠筑築签簽粮糧纠糾纪紀"
    "纯純纳納纷紛织織绍紹绑綁绕繞绘繪绳繩维維绵綿缓緩编編缘緣缝縫罚罰职職"
    "聪聰肃肅肤膚肿腫胆膽脏髒脸臉舱艙茧繭荐薦莲蓮萝蘿营營蓝藍虑慮蚁蟻袜襪"
    "袭襲视視览覽触觸计計讨討训訓讯訊访訪证證评評词詞译譯诚誠误誤诺諾谋謀"
    "谜謎贴貼贼賊赏賞赖賴赚賺趋趨踪蹤转轉轨軌轰轟较較辉輝辈輩输輸辞辭迁遷"
    "远遠违違迟遲适適递遞遥遙邮郵酱醬释釋钓釣钥鑰铃鈴铺鋪锋鋒锦錦键鍵闯闖"
    "闹鬧闻聞阅閱阵陣陈陳鸣鳴鹅鵝麦麥齐齊"
)
SIMPLIFIED_ONLY = set(_PAIRS[0::2]) | {"着"}  # Taiwan writes the particle 著
TRADITIONAL_ONLY = set(_PAIRS[1::2])

# Terms the game code looks up by a fixed key, with the placeholders each must take.
FIXED_TERMS = {
    "z_setting_on": 0, "z_setting_off": 0,
    "main_status_3skillpoints": 0, "main_status_max": 0,
    "mian_sot_goumai": 0, "mian_sot_change": 0,
    "main_hud_kuangre": 0, "main_hud_zidong": 0,
    "main_text_date_format": 2, "effect_newday": 0, "main_timereward_jinbi": 2,
    "effect_weight": 0, "effect_cartfull": 0, "effect_pocketfull": 0,
    "effect_position": 0, "effect_skillpoint": 0, "effect_feedwife": 0,
    "effect_bank": 0, "effect_deadzombie": 0, "effect_diamond": 0,
    "effect_item": 0, "effect_money": 0, "effect_medicines": 0,
    "effect_addelay": 0, "effect_deep": 0, "effect_change": 0, "effect_zhp": 0,
    "effect_network": 0, "effect_boygone": 0, "effect_bankrefresh": 0,
    "effect_equipment": 0, "_new_zhengzai": 0, "effect_limitcoins": 0,
    "effect_limitrefresh": 0, "effect_limittrade": 0, "effect_coins": 0,
    "daily_text_tips": 0, "effect_drop_tips": 0, "effect_feed_tips": 0,
    **{f"effect_daily{n}": 0 for n in range(2, 8)},
}

# Record tables whose rows name a term each: key pattern -> row indexes.
ZOMBIE_GROUP_SIZES = (14, 14, 14, 16, 8, 1)
TABLE_TERMS = {
    "source_name_{:02d}": range(51), "source_desc_{:02d}": range(51),
    "item_name_{:02d}": range(31), "item_desc_{:02d}": range(31),
    "cart_name_{}": range(10), "cart_desc_{}": range(10),
    "enemy_name_{}": range(5), "vaccine_name_{}": range(6),
    "machine_name_{}": range(3), "skill_name_{}": range(3),
    "zombie_group_name_{}": range(len(ZOMBIE_GROUP_SIZES)),
    "area_name_{:02d}": [*range(13), 20, 21, 22],
    "quest_title_{:02d}": range(30), "quest_desc_{:02d}": range(30),
    "quest_sub_title_{:02d}": range(24), "quest_sub_desc_{:02d}": range(24),
    "tutorial_title_{}": range(8), "tutorial_plan_{}": range(8),
    "title_story_{:02d}": range(12),
}


def zombie_keys():
    for group, size in enumerate(ZOMBIE_GROUP_SIZES):
        for form in range(size):
            yield f"zombie_name_{group}_{form:02d}"
            yield f"zombie_desc_{group}_{form:02d}"


def check_braces(text):
    """Faults in {n} placeholders; a stray brace breaks the formatter."""
    rest = PLACEHOLDER_RE.sub("", text)
    return ["stray brace"] if "{" in rest or "}" in rest else []


def tag_list(text):
    """The colour tags of a text in order, or a fault message."""
    tags, depth = [], 0
    for m in TAG_RE.finditer(text):
        closing, name, value = m.group(1), m.group(2), m.group(3)
        if name != "color":
            return None, f"unknown tag <{closing}{name}>"
        if closing:
            if value is not None or depth == 0:
                return None, "unbalanced </color>"
            depth -= 1
            tags.append("/")
        else:
            if value is None or not COLOUR_RE.match(value):
                return None, f"bad colour {value!r}"
            depth += 1
            tags.append(value)
    if depth:
        return None, "unclosed <color>"
    rest = TAG_RE.sub("", text)
    if "<" in rest or ">" in rest:
        return None, "stray angle bracket"
    return tags, None


def check_script(lang, text):
    if lang == "en":
        return ["Chinese characters in the English text"] if CJK_RE.search(text) else []
    wrong = SIMPLIFIED_ONLY if lang == "zh-Hant" else TRADITIONAL_ONLY
    found = sorted({c for c in text if c in wrong})
    return [f"wrong script characters {''.join(found)}"] if found else []


# The game is played with a mouse and keys: no text asks the player to tap (the water tap,
# a noun, is fine).
TOUCH_WORDS = {
    "en": re.compile(r"(?<!the )\b[Tt]ap(s|ped|ping)?\b(?! [Ww]ater)"),
    "zh-Hans": re.compile(r"轻触|轻点|点按|点一下|触摸"),
    "zh-Hant": re.compile(r"輕觸|輕點|點按|點一下|觸摸"),
}


def check_touch_words(lang, text):
    found = TOUCH_WORDS[lang].search(text)
    return [f"asks to tap (\"{found.group(0)}\")"] if found else []


def check_term(key, term):
    faults = []
    if not isinstance(term, dict) or set(term) != set(LANGS):
        return [f"must have exactly the texts {', '.join(LANGS)}"]
    texts = {}
    for lang in LANGS:
        text = term[lang]
        if not isinstance(text, str) or not text.strip():
            faults.append(f"{lang}: empty")
            continue
        if text != text.strip():
            faults.append(f"{lang}: leading or trailing space")
        texts[lang] = text
    if len(texts) < len(LANGS):
        return faults
    neutral = len(set(texts.values())) == 1
    placeholders, tags = {}, {}
    for lang, text in texts.items():
        faults += [f"{lang}: {f}" for f in check_braces(text)]
        faults += [f"{lang}: {f}" for f in check_touch_words(lang, text)]
        if not neutral:
            faults += [f"{lang}: {f}" for f in check_script(lang, text)]
        placeholders[lang] = Counter(PLACEHOLDER_RE.findall(text))
        tag_seq, fault = tag_list(text)
        if fault:
            faults.append(f"{lang}: {fault}")
        else:
            tags[lang] = Counter(tag_seq)
    used = sorted({int(i) for i in placeholders["en"]})
    if used != list(range(len(used))):
        faults.append(f"en: placeholders {used} do not run from {{0}} without gaps")
    for lang in LANGS[1:]:
        if placeholders[lang] != placeholders["en"]:
            faults.append(f"{lang}: placeholders differ from en")
        if lang in tags and "en" in tags and tags[lang] != tags["en"]:
            faults.append(f"{lang}: colour tags differ from en")
    if key in FIXED_TERMS and len(used) != FIXED_TERMS[key]:
        faults.append(f"needs {FIXED_TERMS[key]} placeholders, has {len(used)}")
    return faults


def check_language_table(data):
    faults = []
    if not isinstance(data, dict):
        return ["must be an object of sections"]
    names = [f"language_{i}" for i in range(len(data))]
    if sorted(data) != sorted(names):
        faults.append(f"sections must be {', '.join(names)}")
    codes = []
    for name, section in data.items():
        if not isinstance(section, dict) or set(section) != set(SECTION_FIELDS):
            faults.append(f"{name}: must have exactly {', '.join(SECTION_FIELDS)}")
            continue
        if not all(isinstance(v, str) and v.strip() for v in section.values()):
            faults.append(f"{name}: every value must be a non-empty text")
            continue
        code = section["language_code"]
        codes.append(code)
        if LANGUAGE_NAMES.get(code) != section["language_name"]:
            faults.append(f"{name}: code {code!r} does not match name "
                          f"{section['language_name']!r}")
    if sorted(codes) != sorted(LANGS):
        faults.append(f"language codes {sorted(codes)} must be {sorted(LANGS)}, once each")
    return faults


def load(path, faults):
    try:
        with path.open(encoding="utf-8") as f:
            return json.load(f)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        faults.append(f"{path.name}: does not parse: {e}")
        return None


def check_dir(root):
    """Returns (faults, {file name: term count})."""
    faults, counts, owner = [], {}, {}
    files = sorted(root.glob("*.json"))
    if not files:
        return [f"{root}: no .json files"], counts
    for path in files:
        data = load(path, faults)
        if data is None:
            continue
        if path.name == "language.json":
            faults += [f"{path.name}: {f}" for f in check_language_table(data)]
            continue
        if not isinstance(data, dict) or set(data) != {"terms"} or not isinstance(data["terms"], dict):
            faults.append(f"{path.name}: must be {{\"terms\": {{...}}}}")
            continue
        counts[path.name] = len(data["terms"])
        for key, term in data["terms"].items():
            where = f"{path.name}: {key}"
            if not KEY_RE.match(key):
                faults.append(f"{where}: key must be letters, digits and underscores")
            if key in owner:
                faults.append(f"{where}: key also in {owner[key]}")
            owner[key] = path.name
            faults += [f"{where}: {f}" for f in check_term(key, term)]
    required = list(FIXED_TERMS) + list(zombie_keys())
    required += [pattern.format(i) for pattern, rows in TABLE_TERMS.items() for i in rows]
    faults += [f"missing term {key}" for key in required if key not in owner]
    return faults, counts


def main(argv):
    stats = "--stats" in argv
    args = [a for a in argv if a != "--stats"]
    root = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "data" / "localization"
    faults, counts = check_dir(root)
    if stats:
        for name, n in counts.items():
            print(f"{n:5d}  {name}")
    for f in faults:
        print(f"loc_check: {f}", file=sys.stderr)
    if faults:
        print(f"loc_check: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"loc_check: OK, {sum(counts.values())} terms in {len(counts)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
