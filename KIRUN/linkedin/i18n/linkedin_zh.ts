<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>我的 LinkedIn 联系人</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>保存你的整个 LinkedIn 人脉：姓名、公司、职位和邮箱。免费、不限数量，只有你能看到。</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>正在保存你的联系人…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>要从 KIRUN 删除所有 LinkedIn 联系人吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>已在 KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>邀请加入 KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>在 LinkedIn 上打开「获取你的数据副本」，选择「联系人」并申请存档。</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>打开 LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn 会在几分钟内通过邮件发送链接。将存档下载到「文件」。</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>在这里选择存档或 Connections.csv。KIRUN 会保存姓名、公司、职位和邮箱。</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>发消息</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>只有你能看到这个列表。自 2026 年 12 月 1 日起，LinkedIn 的导出不再包含公司、职位和邮箱。</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>这不是 LinkedIn 的导出文件。请选择 LinkedIn 发来的存档，或其中的 Connections.csv。</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>这个 LinkedIn 存档里还没有联系人。LinkedIn 会在第二封邮件中发送，通常在一天之内：请选择那个存档。</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>存档太大。请在「文件」中打开它，并从中选择 Connections.csv。</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>今天上传次数过多。请明天再试。</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>LinkedIn 导出文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV 表格</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>LinkedIn 联系人.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>已保存到 KIRUN：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>其中 %n 位的公司、职位或邮箱只有 KIRUN 还保留着。</numerusform>
        </translation>
    </message>
</context>
</TS>
