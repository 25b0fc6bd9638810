<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>输入你的名字</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>选择你的语言</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>选择一个声音</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>第 2 步，共 2 步</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>快完成了</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>选择你说的语言，以及别人听到你的翻译时使用的声音。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>编辑名字</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>我说</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>谁来朗读你的翻译</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>点按试听</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>对方会用自己的语言、以这个声音听到你。</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>你可以随时在个人资料中更改语言和声音。</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>此 LinkedIn 已关联到另一个 KIRUN 账户。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>语言和声音</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>我说</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>谁来朗读我的翻译</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>对方会这样听到你的翻译。点击一位译者即可试听。</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>对话文字</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>保留通话文字记录</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>仅在对方也允许时保留。加密保存在你的设备上，服务器无法读取。</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>退出账户</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>删除会清除个人资料、联系人和历史记录。</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>永久删除账户？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>登录方式</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>你可以为一个账户关联多种登录方式。如果其中一种无法使用，请用另一种登录：它们都通往同一个账户，联系人和历史记录都相同。</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>此设备使用 %1 登录</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>已关联</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>未关联</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>关联</translation>
    </message>
</context>
</TS>
